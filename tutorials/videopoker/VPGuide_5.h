#pragma once

#include "engine/core/Ref.h"
#include "tutorials/ChildOptiInfo.h"

namespace engine {
class Button;
}

// The video poker line's last step, after the guided draw is paid: a closing message whose
// "Continue" shows after 2 s; "Continue", or 6 s, ends the line and closes the panel. The host
// is not told of it.
class VPGuide_5 final : public ChildOptiInfo {
public:
    static constexpr int order = 4;
    static constexpr double continueDelay = 2;
    static constexpr double closeDelay = 6;

    // The line is ended once per run of the game.
    static inline bool lockSelf = false;

    void StartChildHint() override;
    void CloseUI();

private:
    engine::Ref<engine::Button> continueButton;
};
