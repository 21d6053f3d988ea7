/*
 * Turns real time into engine steps and decides how long to sleep between them. Step measures from
 * lastStep and splits a long gap into equal pieces; Wait then asks whether the last frame was
 * presented, to choose between display pacing and an idle sleep. The idle deadline counts from the
 * same lastStep, so time spent stepping shortens the sleep.
 */
#include "engine/host/FrameLoop.h"

#include "engine/host/Engine.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

FrameLoop::FrameLoop(Engine& owner, Platform source) : engine(owner), platform(std::move(source)) {}

void FrameLoop::Step() {
    const RealClock::time_point now = platform.now();
    const double elapsed =
        lastStep ? std::max(std::chrono::duration<double>(now - *lastStep).count(), 0.0) : firstStepDelta;
    lastStep = now;
    // A gap of 0.6 s gives ceil(2.4) = 3 pieces of 0.2 s. A zero gap still steps once.
    const auto pieces = std::max<std::uint64_t>(
        1, static_cast<std::uint64_t>(std::ceil(elapsed / maxStepDelta - timeTolerance)));
    RenderSystem* render = engine.GetSystem<RenderSystem>();
    for (std::uint64_t piece = 1; piece <= pieces && !engine.QuitRequested(); ++piece) {
        // Only the last piece is ever seen.
        if (render != nullptr) {
            render->HoldDrawing(piece < pieces);
        }
        engine.Step(elapsed / static_cast<double>(pieces));
        ++gameSteps;
    }
    // A quit can end the loop before its last piece, with drawing still held.
    if (render != nullptr) {
        render->HoldDrawing(false);
    }
}

void FrameLoop::Wait() {
    const RenderSystem* render = engine.GetSystem<RenderSystem>();
    if (render != nullptr && render->PresentedLastFrame()) {
        platform.paceFrame();
        return;
    }
    const RealClock::time_point now = platform.now();
    platform.waitForInput(std::max(IdleDeadline() - now, RealClock::duration::zero()));
}

FrameLoop::RealClock::time_point FrameLoop::IdleDeadline() const {
    const RealClock::time_point from = lastStep.value_or(platform.now());
    RealClock::time_point deadline = from + idleStep;
    const Clock& clock = engine.GetClock();
    const auto due = engine.GetScene().Routines().NextDueTime();
    // Game time is divided back into real time: 0.04 s due at scale 2 is a 0.02 s wait. At scale 0
    // game time stands still, so only idleStep counts.
    if (due && clock.TimeScale() > 0) {
        // Bounded before it becomes a duration; the idle step is shorter anyway.
        const double realWait = std::min(std::max(*due - clock.Time(), 0.0) / clock.TimeScale(), 1.0);
        const auto wake =
            from + std::max(std::chrono::ceil<RealClock::duration>(std::chrono::duration<double>(realWait)),
                            shortestWait);
        deadline = std::min(deadline, wake);
    }
    return deadline;
}

} // namespace engine
