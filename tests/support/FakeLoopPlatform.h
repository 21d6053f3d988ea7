#pragma once

#include "engine/host/FrameLoop.h"

#include <chrono>
#include <deque>
#include <vector>

namespace engine::testing {

// A window's platform for the frame loop on a clock of the test's: pacing a frame takes a 60th,
// as vsync would, and waiting for input lasts its timeout unless input is due sooner. It
// records what the loop asked for.
struct FakeLoopPlatform {
    using RealClock = FrameLoop::RealClock;

    static double Seconds(RealClock::duration d) { return std::chrono::duration<double>(d).count(); }
    static RealClock::duration After(double seconds) {
        return std::chrono::duration_cast<RealClock::duration>(std::chrono::duration<double>(seconds));
    }

    RealClock::time_point now{};
    std::deque<RealClock::time_point> inputs; // when input arrives, in order
    int pacedFrames = 0;
    std::vector<double> idleWaits; // the seconds asked for

    FrameLoop::Platform Make() {
        return {.now = [this] { return now; },
                .waitForInput =
                    [this](RealClock::duration timeout) {
                        idleWaits.push_back(Seconds(timeout));
                        while (!inputs.empty() && inputs.front() <= now) {
                            inputs.pop_front();
                        }
                        const auto end = now + timeout;
                        now = !inputs.empty() && inputs.front() < end ? inputs.front() : end;
                    },
                .paceFrame =
                    [this] {
                        ++pacedFrames;
                        now += After(1.0 / 60.0);
                    }};
    }
    double Elapsed() const { return Seconds(now.time_since_epoch()); }
};

// Turns of the loop until the platform's clock reaches `seconds` from its start.
inline void RunLoopUntil(FrameLoop& loop, const FakeLoopPlatform& platform, double seconds) {
    while (platform.Elapsed() + 1e-9 < seconds) {
        loop.Step();
        loop.Wait();
    }
}

} // namespace engine::testing
