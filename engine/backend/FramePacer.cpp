#include "engine/backend/FramePacer.h"

namespace engine {

FramePacer::Clock::duration FramePacer::SleepBeforeNextFrame(Clock::time_point now, int refreshRate) {
    const auto period = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(1.0 / (refreshRate > 0 ? refreshRate : defaultRefreshRate)));
    if (!nextFrame || now >= *nextFrame) {
        nextFrame = now + period;
        return Clock::duration::zero();
    }
    // The schedule, not the wake-up, sets the next start, so oversleeping never slows the rate.
    const auto sleep = *nextFrame - now;
    *nextFrame += period;
    return sleep;
}

} // namespace engine
