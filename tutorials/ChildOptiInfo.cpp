/*
 * Ties a step's answers and delayed calls to one showing: a counter raised by each start and abort
 * makes older calls stale, and a flag lets one answer through.
 */
#include "tutorials/ChildOptiInfo.h"

#include "app/util/SchudleManger.h"
#include "engine/core/Object.h"

void ChildOptiInfo::AbortChildHint() {
    ++showing;
    answered = true;
    StopAllRoutines();
    Owner().SetActive(false);
}

void ChildOptiInfo::BeginShowing() {
    ++showing;
    answered = false;
    StopAllRoutines();
}

bool ChildOptiInfo::TakeAnswer() {
    if (answered) {
        return false;
    }
    answered = true;
    return true;
}

engine::Callback<> ChildOptiInfo::WhileShowing(std::function<void()> action) {
    // The counter is copied now: a call made in showing 3 that fires in showing 4 compares 3 with
    // 4 and does nothing.
    return engine::Callback<>::Closure(this, [this, action = std::move(action), asked = showing] {
        if (asked == showing) {
            action();
        }
    });
}

void ChildOptiInfo::Schedule(std::function<void()> action, double delay) {
    SchudleManger::instance().Schudle(WhileShowing(std::move(action)), delay);
}
