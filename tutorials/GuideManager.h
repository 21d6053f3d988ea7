#pragma once

#include "app/screens/GamePalyType.h"
#include "app/util/SingleObject.h"

class ITouristGuide;

// The tutorial manager: decides whether a game family's tutorial may still run, hands step
// requests to the family's guide panel and marks a family's tutorial line as finished.
class GuideManager final : public SingleObject<GuideManager> {
public:
    // Does nothing; start-up calls it so the manager exists from the start.
    void Init() {}
    // True with the test-tutorial switch on (except for video poker), or while the family's
    // tutorial line is not finished; the index is not used.
    bool CheckCanGuide(GamePalyType gamePalyType, int index) const;
    // While the line may run, opens the family's guide panel for step `index` of `host`; the
    // families without a line open nothing.
    void TryOpenGuide(GamePalyType gamePalyType, ITouristGuide& host, int index);
    // Stores the line as finished; for video poker the guide panel closes too.
    void SetGuideLineOver(GamePalyType gamePalyType);
};
