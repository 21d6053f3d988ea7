#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"

#include <cstdint>

// The big-win popup of the video poker screens: after half a second it plays the tip's sound,
// shows the tip's picture and counts the win up; three seconds later it closes and calls back.
class VideoPokerWinTipUICtrl final : public engine::Component {
public:
    // index 1, 2 or 3 (big, mega, super win); winCount in cents. Without the popup's template
    // the callback runs at once, so a caller waiting on it goes on.
    static void ShowWinTip(int index, std::int64_t winCount, engine::Callback<> callback);

    int tipIndex = 1;
    std::int64_t winCount = 0;
    engine::Callback<> onClose;

protected:
    void Start() override;

private:
    void ShowTip();
    void HideTip();
    void FinishTip();
};
