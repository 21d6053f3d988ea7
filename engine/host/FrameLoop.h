#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class Engine;

// The pace of a window's game. Each turn steps the game over the real time that passed, then
// waits: after a frame that reached the screen, until the display's next frame (animations run
// at its rate); after a frame that changed nothing, until input arrives, a routine is due or
// idleStep has passed, so an idle game sleeps. A long gap is stepped in pieces of at most
// maxStepDelta and drawn once, so timers and routines never lose game time.
class FrameLoop final {
public:
    using RealClock = std::chrono::steady_clock;

    // What the loop asks of the platform; a test drives it with a clock of its own.
    struct Platform {
        std::function<RealClock::time_point()> now;
        // Returns once input waits to be handled, or when `timeout` has passed.
        std::function<void(RealClock::duration timeout)> waitForInput;
        // Sleeps out the rest of an animation frame at the display's rate (no sleep where
        // presenting already waited for vsync).
        std::function<void()> paceFrame;
    };

    // While nothing changes the game still steps this often, for its clocks and polls.
    static constexpr RealClock::duration idleStep = std::chrono::milliseconds(50);
    // A due routine wakes the loop no sooner than this after the previous step, so a routine
    // that waits no time cannot spin it.
    static constexpr RealClock::duration shortestWait = std::chrono::microseconds(16667);
    static constexpr double maxStepDelta = 0.25;
    static constexpr double firstStepDelta = 1.0 / 60.0;

    FrameLoop(Engine& engine, Platform platform);

    // Steps the game over the real time since the previous step (a 60th the first time).
    void Step();
    // Waits before the next step, as the last step's frame asks.
    void Wait();

    // Steps of the game taken so far, pieces of a long gap included.
    std::uint64_t GameSteps() const { return gameSteps; }

private:
    RealClock::time_point IdleDeadline() const;

    Engine& engine;
    Platform platform;
    std::optional<RealClock::time_point> lastStep;
    std::uint64_t gameSteps = 0;
};

} // namespace engine
