#pragma once

#include "app/widgets/WinTipPopup.h"

// The big-win popup as the live table opens it; only the table's own big-win check would.
class VideoPokerWinTipUICtrl final : public WinTipPopup {
public:
    // index 1, 2 or 3 (big, mega, super win); winCount in cents.
    static void ShowWinTip(int index, std::int64_t winCount, engine::Callback<> callback) {
        Open<VideoPokerWinTipUICtrl>(index, winCount, std::move(callback));
    }
};
