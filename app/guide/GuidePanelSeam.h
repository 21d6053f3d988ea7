#pragma once

#include "app/screens/GamePalyType.h"

#include <functional>

class ITouristGuide;

// The tutorial panels the guide lines open their steps on, which are built above the games. The
// tutorials set both where the game is set up; until then a step request opens nothing and
// closing a panel does nothing, so the games play as if no tutorial existed.
class GuidePanelSeam final {
public:
    GuidePanelSeam() = delete;

    // Opens step `index` of the family's line for `host`, opening the line's panel when needed.
    static inline std::function<void(GamePalyType, ITouristGuide&, int)> openGuide;
    // Closes the family's tutorial panel while one is open.
    static inline std::function<void(GamePalyType)> closePanel;

    static void OpenGuide(GamePalyType gamePalyType, ITouristGuide& host, int index) {
        if (openGuide) {
            openGuide(gamePalyType, host, index);
        }
    }
    static void ClosePanel(GamePalyType gamePalyType) {
        if (closePanel) {
            closePanel(gamePalyType);
        }
    }
};
