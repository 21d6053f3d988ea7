#pragma once

#include <functional>

class ITouristGuide;

// The older tourist guides as the lobby and the older table reach them; the guides are built
// above both. The tutorials set both where the game is set up; until then neither opens or moves
// on anything.
class TouristGuideSeam final {
public:
    TouristGuideSeam() = delete;

    // Opens guide `index` for `host` unless it is done.
    static inline std::function<void(int, ITouristGuide&)> toristGuide;
    // Moves the open in-game guide of the older table on to its next step.
    static inline std::function<void()> contiuneGuide;

    static void ToristGuide(int index, ITouristGuide& host) {
        if (toristGuide) {
            toristGuide(index, host);
        }
    }
    static void ContiuneGuide() {
        if (contiuneGuide) {
            contiuneGuide();
        }
    }
};
