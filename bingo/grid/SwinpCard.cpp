/*
 * Records the height of a press and, on release, sends the swipe's direction to onSlide; Init
 * supplies the callback and the lock.
 */
#include "bingo/grid/SwinpCard.h"

#include "engine/input/Input.h"

#include <cmath>

void SwinpCard::Init(engine::Callback<int> slide, int maxCards) {
    onSlide = std::move(slide);
    currGameMaxCards = maxCards;
    lockSwinp = maxCards == 1;
}

int SwinpCard::Direction(float downY, float upY, float least) {
    if (std::abs(upY - downY) < least) {
        return 0;
    }
    return upY < downY ? -1 : 1;
}

void SwinpCard::Update() {
    if (lockSwinp) {
        // A press begun before the lock is dropped, so its release after unlocking turns no page.
        pressed = false;
        return;
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        onClickDown = engine::Input::MousePosition().y;
        pressed = true;
    }
    if (pressed && engine::Input::GetMouseButtonUp(0)) {
        pressed = false;
        onClickUp = engine::Input::MousePosition().y;
        if (const int direction = Direction(onClickDown, onClickUp, yOffect); direction != 0) {
            onSlide.Invoke(direction);
        }
    }
}
