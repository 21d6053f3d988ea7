#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
} // namespace engine

// The lobby page's bottom bar: the ways into the two bingo modes. Each sets the game family and
// the bingo level and replaces the lobby page with the bingo bet screen.
class VideoBottomUICtrl final : public engine::Component {
public:
    static constexpr int videoBingoLevel = 1;
    static constexpr int specialBingoLevel = 2;

    engine::Ref<engine::Button> videoBingoBtn;
    engine::Ref<engine::Button> specialBingoBtn;
    // Declared for the two handlers below, which no button calls.
    engine::Ref<engine::Button> _removeAdsButton;
    engine::Ref<engine::Button> _earnChipButton;

    void OnClickVideoBingoBtn();
    void OnClickSpecialBingo();
    // The bet screen replaces the lobby page; without a bet screen the lobby page stays.
    void OpenToBingo();
    void OnClickRemoveAdsButton();
    void OnClickEarnChipsButton();

protected:
    void Awake() override;

private:
    void InitBtn();
};
