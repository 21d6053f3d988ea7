#include "monetisation/ads/AnimEndNotice.h"

#include "engine/clip/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <utility>

void AnimEndNotice::Start() {
    double length = 0;
    if (auto* animation = Owner().GetComponent<engine::Animation>()) {
        // The clip's own events tell its end.
        animation->SetEventHandler("OnAnimWillEnd",
                                   engine::Callback<>::Bind(this, &AnimEndNotice::OnAnimWillEnd));
        animation->SetEventHandler("OnAnimEnd", engine::Callback<>::Bind(this, &AnimEndNotice::OnAnimEnd));
        if (animation->Play()) {
            length = animation->Length();
        }
    }
    // A clip without its events, or no clip at all, still ends the panel at the clip's length.
    StartRoutine(EndAfter(length));
}

engine::Routine AnimEndNotice::EndAfter(double length) {
    co_await engine::WaitForSeconds(length);
    OnAnimEnd();
}

void AnimEndNotice::OnAnimWillEnd() {
    if (std::exchange(willEndTold, true)) {
        return;
    }
    onWillOverShow.Invoke();
}

void AnimEndNotice::OnAnimEnd() {
    if (std::exchange(ended, true)) {
        return;
    }
    // The first notice always comes before the second.
    OnAnimWillEnd();
    onOverShow.Invoke();
    Owner().GetScene().Destroy(&Owner());
}
