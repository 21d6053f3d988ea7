/*
 * Advances game time and real time frame by frame and hands out fixed steps from the game time
 * gathered. BeginFrame adds to an accumulator that TakeFixedSteps draws down. The Time functions
 * forward to one installed clock, which they do not own, and give fixed values while there is
 * none.
 */
#include "engine/time/Clock.h"

#include <algorithm>

namespace engine {

void Clock::BeginFrame(double realDelta) {
    realDelta = std::max(realDelta, 0.0);
    unscaledDeltaTime = realDelta;
    unscaledTime += realDelta;
    // At scale 0 game time and the fixed accumulator stand still, while real time and the frame
    // count go on.
    deltaTime = realDelta * timeScale;
    time += deltaTime;
    fixedAccumulator += deltaTime;
    ++frameCount;
}

void Clock::SetTimeScale(double value) {
    timeScale = std::max(value, 0.0);
}

void Clock::SetFixedDeltaTime(double value) {
    // A period of zero or less is ignored; with one, the loop in TakeFixedSteps would stop only at
    // `maxSteps`.
    if (value > 0) {
        fixedDeltaTime = value;
    }
}

int Clock::TakeFixedSteps(int maxSteps) {
    // A frame of exactly one fixed period yields one step.
    int steps = 0;
    while (steps < maxSteps && fixedAccumulator + timeTolerance >= fixedDeltaTime) {
        // With a period of 0.02, an accumulator of 0.05 gives two steps and keeps 0.01 for later
        // frames. The tolerance can leave it slightly below zero, which the next frame makes up.
        fixedAccumulator -= fixedDeltaTime;
        ++steps;
    }
    if (steps == maxSteps) {
        // After a frame of 1 second with `maxSteps` 5, the 0.9 left is cut to 0.02, one period.
        fixedAccumulator = std::min(fixedAccumulator, fixedDeltaTime); // drop a backlog rather than spiral
    }
    return steps;
}

} // namespace engine

namespace engine {

namespace {

Clock*& CurrentClock() {
    static Clock* current = nullptr;
    return current;
}

} // namespace

double Time::Now() {
    return CurrentClock() != nullptr ? CurrentClock()->Time() : 0;
}
double Time::Delta() {
    return CurrentClock() != nullptr ? CurrentClock()->DeltaTime() : 0;
}
double Time::UnscaledNow() {
    return CurrentClock() != nullptr ? CurrentClock()->UnscaledTime() : 0;
}
double Time::Scale() {
    // Without a clock the scale reads 1, normal speed, where the other reads give 0.
    return CurrentClock() != nullptr ? CurrentClock()->TimeScale() : 1;
}
void Time::SetScale(double value) {
    if (CurrentClock() != nullptr) {
        CurrentClock()->SetTimeScale(value);
    }
}
std::uint64_t Time::Frame() {
    return CurrentClock() != nullptr ? CurrentClock()->FrameCount() : 0;
}
void Time::SetCurrent(Clock* clock) {
    CurrentClock() = clock;
}

} // namespace engine
