#pragma once

#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

// A button of the demo scene that does what a lobby or game screen does to reach the shop or an
// advert: open the shop on a page, or ask for an interstitial or a rewarded video. It connects
// the store first, as the lobby's start actions do, so the shop and the adverts can be played
// from a script in a scene without the lobby.
class MonetisationDemoButton final : public engine::Component {
public:
    enum class Action { CoinShop = 0, GemShop = 1, Interstitial = 2, RewardedVideo = 3 };

    Action action = Action::CoinShop;

    static void DescribeFields(engine::FieldList<MonetisationDemoButton>& fields);
    void OnClick();

protected:
    void Awake() override;
    void Start() override;
};
