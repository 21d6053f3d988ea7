#pragma once

#include "engine/callback/Callback.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

#include <memory>

namespace engine {

class TweenState;

// A weak handle to a running tween, returned by the Tween factories. Its setters return the
// handle so calls chain: Tween::Scale(o, {1, 1}, 0.3f).SetEase(EaseType::OutExpo).OnComplete(cb).
// Once the tween has finished, been killed or lost its target, every call does nothing.
class TweenHandle final {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<TweenState> tween) : state(std::move(tween)) {}

    // Running or waiting for its delay, with its target alive.
    bool IsActive() const;
    // Ends the tween where it stands, or with `complete` at its end value, calling back.
    void Kill(bool complete = false);

    TweenHandle SetEase(EaseType ease);
    // Seconds before the tween starts; the start value is read when it does.
    TweenHandle SetDelay(float seconds);
    // `count` passes (negative: forever; 0 counts as 1). Completion follows the last pass.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart);
    // Runs on real time, unaffected by the time scale.
    TweenHandle SetIgnoreTimeScale(bool ignore = true);
    // Called once, after the end value is written; dropped when its owner is gone.
    TweenHandle OnComplete(Callback<> callback);

private:
    template <class F> TweenHandle Change(F&& change);

    std::weak_ptr<TweenState> state;
};

} // namespace engine
