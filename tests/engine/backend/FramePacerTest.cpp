#include "engine/backend/FramePacer.h"

#include <gtest/gtest.h>
#include <vector>

using engine::FramePacer;
using namespace std::chrono_literals;

namespace {

// Frames whose work ends at the given times (ms from the start), as a loop whose presenting
// does not wait would see them; the sleeps the pacer asks for before each next frame.
std::vector<double> SleepsMs(const std::vector<double>& frameEndsMs, int refreshRate) {
    FramePacer pacer;
    const FramePacer::Clock::time_point start{};
    std::vector<double> sleeps;
    for (const double end : frameEndsMs) {
        const auto now = start + std::chrono::duration_cast<FramePacer::Clock::duration>(
                                     std::chrono::duration<double, std::milli>(end));
        sleeps.push_back(
            std::chrono::duration<double, std::milli>(pacer.SleepBeforeNextFrame(now, refreshRate)).count());
    }
    return sleeps;
}

TEST(FramePacer, LoopThatNeverWaitedIsHeldToTheRefresh) {
    const struct {
        const char* name;
        int refreshRate;
        std::vector<double> frameEndsMs;
        std::vector<double> sleepsMs;
    } cases[] = {
        // Frames of 1 ms of work each start every 10 ms.
        {"100 Hz", 100, {0, 1, 11, 21}, {0, 9, 9, 9}},
        {"unknown refresh paces at 60 Hz", 0, {0, 1}, {0, 1000.0 / 60 - 1}},
        // Woken 2 ms late, the frame after still starts on time.
        {"oversleep", 100, {0, 1, 13, 21}, {0, 9, 7, 9}},
        // A late frame starts a new schedule: no burst of frames to catch up.
        {"late frame", 100, {0, 50, 51, 61}, {0, 0, 9, 9}},
        // Vsync that waits: frames end on the schedule and nothing is slept.
        {"vsync waits already", 100, {0, 10, 20, 30}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const auto sleeps = SleepsMs(c.frameEndsMs, c.refreshRate);
        ASSERT_EQ(sleeps.size(), c.sleepsMs.size()) << c.name;
        for (std::size_t i = 0; i < sleeps.size(); ++i) {
            EXPECT_NEAR(sleeps[i], c.sleepsMs[i], 1e-3) << c.name << ", frame " << i;
        }
    }
}

} // namespace
