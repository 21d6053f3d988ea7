#pragma once

#include "app/screens/GamePalyType.h"
#include "app/util/SingleObject.h"

class ITouristGuide;

// The tutorial manager: decides whether a game family's tutorial may still run.
class GuideManager final : public SingleObject<GuideManager> {
public:
    // Does nothing; start-up calls it so the manager exists from the start.
    void Init() {}
    // True with the test-tutorial switch on (except for video poker), or while the family's
    // tutorial line is not finished; the index is not used.
    bool CheckCanGuide(GamePalyType gamePalyType, int index) const;
    // Opens step `index` of the family's tutorial with `touristGuide` as its host, while the
    // tutorial may run. The tutorial panels are not built yet, so no step opens.
    void TryOpenGuide(GamePalyType gamePalyType, ITouristGuide* touristGuide, int index);
};
