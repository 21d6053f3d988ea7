/*
 * Forwards each call to the tween state behind a weak pointer, locking it for the length of the
 * call so that the handle does not keep a tween alive. The setters go through Change, which edits
 * only an active tween but returns a copy of the handle either way, so chains still work after the
 * tween ends.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenState.h"

namespace engine {

template <class F> TweenHandle TweenHandle::Change(F&& change) {
    if (const auto tween = state.lock(); tween && tween->IsActive()) {
        change(*tween);
    }
    return *this;
}

bool TweenHandle::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

void TweenHandle::Kill(bool complete) {
    if (const auto tween = state.lock()) {
        tween->Kill(complete);
    }
}

TweenHandle TweenHandle::SetEase(EaseType ease) {
    return Change([ease](TweenState& t) { t.ease = ease; });
}

TweenHandle TweenHandle::SetDelay(float seconds) {
    // Zero, negative and NaN delays all become 0.
    return Change([seconds](TweenState& t) { t.delay = seconds > 0 ? TweenState::Seconds(seconds) : 0; });
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) {
    return Change([count, type](TweenState& t) {
        t.loops = count;
        t.loopType = type;
    });
}

TweenHandle TweenHandle::SetIgnoreTimeScale(bool ignore) {
    return Change([ignore](TweenState& t) { t.ignoreTimeScale = ignore; });
}

TweenHandle TweenHandle::OnComplete(Callback<> callback) {
    // Capturing by reference works because Change runs the lambda before it returns.
    return Change([&callback](TweenState& t) { t.onComplete = std::move(callback); });
}

} // namespace engine
