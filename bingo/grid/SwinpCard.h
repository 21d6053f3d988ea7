#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Component.h"

// Turns a vertical swipe anywhere on the screen into a page change of the cards: +1 when the
// release lies at least yOffect pixels above the press, -1 when as far below. Locked with one page.
class SwinpCard final : public engine::Component {
public:
    engine::Callback<int> onSlide;
    int currGameMaxCards = 0;
    bool lockSwinp = false;
    float xOffect = 100;
    float yOffect = 150;
    float onClickDown = 0;
    float onClickUp = 0;

    void Init(engine::Callback<int> slide, int maxCards);
    // The direction of a press and release at these screen heights; 0 for no swipe.
    static int Direction(float downY, float upY, float least);

protected:
    void Update() override;

private:
    bool pressed = false;
};
