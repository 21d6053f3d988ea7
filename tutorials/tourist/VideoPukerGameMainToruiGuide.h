#pragma once

#include "engine/core/Ref.h"
#include "tutorials/tourist/TouristGuideUICtrl.h"

class HightLinghtMask;

namespace engine {
class Object;
}

// The in-game steps 3 to 7 of the older single-hand table: each step shows one child of
// "Step" (its button and its frame, the frame being the hole of the overlay); the host moves
// the guide on with ContiuneGuide. Step 7 is a closing figure that marks the guide done.
class VideoPukerGameMainToruiGuide final : public TouristGuideUICtrl {
public:
    static constexpr int firstStep = 3;
    static constexpr int lastStep = 7;
    static constexpr double figureTime = 5;
    static constexpr double clipTime = 0.5;

    static inline engine::Ref<VideoPukerGameMainToruiGuide> instance;

    engine::Ref<engine::Object> _myStep;
    int _nowStep = firstStep;
    engine::Ref<engine::Object> _people1;
    engine::Ref<engine::Object> _people2;
    engine::Ref<HightLinghtMask> _myHightMask;

    // The child of "Step" that step `step` shows: 1 for 4, 2 for 5, none for -1, else 0.
    static int ChildOfStep(int step);
    void ShowStep(int step);
    void OnClickButton(int index);
    void ContiuneGuide();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowClosingFigure();
};
