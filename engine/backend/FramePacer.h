#pragma once

#include <chrono>
#include <optional>

namespace engine {

// Keeps a window's loop to the display's refresh when presenting does not wait for it (no
// display, a virtual one, a driver that ignores vsync); where vsync does wait, frames arrive
// on time and it asks for no sleep. A late frame starts a new schedule instead of being caught
// up with frames in a burst.
class FramePacer final {
public:
    using Clock = std::chrono::steady_clock;

    // The refresh assumed when the display tells none.
    static constexpr int defaultRefreshRate = 60;

    // How long to sleep at `now`, the end of a frame's work, before the next frame starts.
    // A refresh rate of 0 or less is unknown.
    Clock::duration SleepBeforeNextFrame(Clock::time_point now, int refreshRate);

private:
    std::optional<Clock::time_point> nextFrame;
};

} // namespace engine
