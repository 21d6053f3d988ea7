#include "monetisation/ads/AnimEndNotice.h"

#include "engine/clip/Animation.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

void AnimEndNotice::Start() {
    double length = 0;
    if (auto* animation = Owner().GetComponent<engine::Animation>();
        animation != nullptr && animation->Play()) {
        length = animation->Length();
    }
    StartRoutine(PlayToEnd(length));
}

engine::Routine AnimEndNotice::PlayToEnd(double length) {
    const double lead = std::min(willEndLead, length);
    co_await engine::WaitForSeconds(length - lead);
    OnAnimWillEnd();
    co_await engine::WaitForSeconds(lead);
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
