#pragma once

#include "app/screens/GamePalyType.h"
#include "engine/host/SingleObject.h"

class ITouristGuide;

// The gate and dispatcher of the tutorial lines, one per game family with a line (video poker,
// speed bingo, video bingo): whether a line may run, the step requests of the host screens and
// the flag that ends a line. It is the only thing that opens a guide panel, through the panels'
// seam, so the games that ask need not know the tutorials.
class GuideManager final : public engine::SingleObject<GuideManager> {
public:
    // Does nothing; start-up calls it so the manager exists from the start.
    void Init() {}
    // True with the test-tutorial switch on, except for video poker; otherwise while the line
    // is not over. The index is not used.
    bool CheckCanGuide(GamePalyType gamePalyType, int index) const;
    // Only the integer 1 under the line's key ends a line.
    bool GetGuideLineOver(GamePalyType gamePalyType) const;
    // While the line may run, opens step `index` of the family's line for `host` on the line's
    // panel (opening the panel when needed). A missing panel, step or component opens nothing.
    void TryOpenGuide(GamePalyType gamePalyType, ITouristGuide& host, int index);
    // Stores the line as over; for video poker it also closes the guide panel when it is open.
    void SetGuideLineOver(GamePalyType gamePalyType);
    // Does nothing; nothing calls it.
    void OnOverGuideProgess(GamePalyType /*gamePalyType*/, int /*index*/) {}

    // Whether a family has a tutorial line at all.
    static bool HasLine(GamePalyType gamePalyType);
};
