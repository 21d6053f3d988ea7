#include "engine/tween/TweenState.h"
#include "engine/time/Clock.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// Shorter durations count as zero: they would need more passes per frame than can be counted.
constexpr float shortestDuration = 1e-6f;

HandleId ObjectOf(const Entity& entity) {
    if (const auto* component = dynamic_cast<const Component*>(&entity)) {
        return component->Owner().Handle();
    }
    return entity.Handle();
}

} // namespace

TweenState::TweenState(const Entity& entity, float seconds, Starter start, Stamp createdAt)
    : target(entity.Handle()), targetObject(ObjectOf(entity)),
      duration(seconds >= shortestDuration ? Seconds(seconds) : 0), starter(std::move(start)),
      created(createdAt) {}

double TweenState::Seconds(float seconds) {
    char text[32];
    const auto written = std::to_chars(std::begin(text), std::end(text), seconds);
    double value = seconds;
    std::from_chars(std::begin(text), written.ptr, value);
    return value;
}

void TweenState::Update(Stamp now) {
    if (phase != Phase::Running) {
        return;
    }
    if (Entity::Lookup(target) == nullptr) {
        End(); // dies with its target, without completing
        return;
    }
    const double elapsed = ignoreTimeScale ? now.unscaled - created.unscaled : now.scaled - created.scaled;
    const double running = elapsed - delay;
    if (running + timeTolerance < 0 || !EnsureStarted()) {
        return;
    }
    if (duration <= 0) {
        Complete(loops > 0 ? loops - 1 : 0);
        return;
    }
    const long pass = static_cast<long>(std::floor((std::max(running, 0.0) + timeTolerance) / duration));
    if (loops >= 0 && pass >= std::max(loops, 1)) {
        Complete(std::max(loops, 1) - 1);
        return;
    }
    currentPass = pass;
    const double local = std::clamp(running - static_cast<double>(pass) * duration, 0.0, duration);
    const bool backwards = loopType == LoopType::Yoyo && pass % 2 == 1;
    const float progress = static_cast<float>(local / duration);
    Write(backwards ? 1 - progress : progress);
}

void TweenState::Kill(bool complete) {
    if (phase == Phase::Finished || (complete && phase == Phase::Completing)) {
        return;
    }
    if (complete && Entity::Lookup(target) != nullptr && EnsureStarted()) {
        if (writing) {
            completeAfterWrite = true; // the end value must not be overwritten by the running write
        } else {
            Complete(LastPass());
        }
        return;
    }
    End();
}

void TweenState::End() {
    phase = Phase::Finished;
    completeAfterWrite = false;
    starter = {};
    if (!writing) {
        applier = {};
    }
}

bool TweenState::EnsureStarted() {
    if (!applier && starter) {
        applier = starter();
        starter = {};
    }
    return static_cast<bool>(applier);
}

void TweenState::Write(float linearProgress) {
    writing = true;
    applier(Ease(ease, linearProgress));
    writing = false;
    if (phase == Phase::Finished) {
        applier = {};
    } else if (std::exchange(completeAfterWrite, false)) {
        Complete(LastPass());
    }
}

// A yoyo pass of odd index runs backwards, so it ends where the tween began.
float TweenState::FinalProgress(long pass) const {
    return loopType == LoopType::Yoyo && pass % 2 == 1 ? 0.0f : 1.0f;
}

void TweenState::Complete(long pass) {
    phase = Phase::Completing;
    Write(FinalProgress(pass));
    if (phase == Phase::Finished) {
        return; // killed by its last write, without completing
    }
    End();
    const Callback<> callback = onComplete; // the call may replace or drop the stored one
    callback.Invoke();
}

} // namespace engine
