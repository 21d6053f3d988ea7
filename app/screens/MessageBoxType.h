#pragma once

#include "app/screens/GameAsset.h"

// The templates a message box can be opened with; each is a screen key of its own, so two
// kinds of box can stand open at once.
struct MessageBoxType final {
    static const GameAsset SlotQuit;
    static const GameAsset BingoTip;
    // Says that no program opened a link, with the address to copy.
    static const GameAsset LinkTip;
};
