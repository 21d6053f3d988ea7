#pragma once

#include "app/screens/GamePalyType.h"
#include "engine/callback/Callback.h"
#include "engine/core/Object.h"
#include "engine/host/SingleObject.h"

#include <functional>

// Holds the game family in play and switches between the families: back to the lobby page
// (with an interstitial advert where the caller asks for one) or into a bingo round.
class GameTypeMannager final : public engine::SingleObject<GameTypeMannager> {
public:
    using ScreenCallback = engine::Callback<engine::Object*>;

    static inline GamePalyType gamePlayType = GamePalyType::None;

    // The interstitial advert, which the adverts service shows and the game connects. Unconnected,
    // no advert is ever due.
    struct InterstitialAd {
        std::function<bool()> canShow;
        std::function<void(engine::Callback<> onWillShow)> show;
    };
    static inline InterstitialAd interstitialAd;

    // The caller's callback always runs before the lobby page opens.
    void OpenDating(bool setShowAd, engine::Callback<> callback);
    void OpenBingoMainGame(ScreenCallback callback);
    void OpenGameMianByLevel(int level, ScreenCallback callback);
    void CloseDating();
};
