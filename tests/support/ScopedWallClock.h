#pragma once

#include "app/data/RewardMark.h"
#include "app/data/TimeHelper.h"

#include <gtest/gtest.h>

// The clocks a test moves by hand, in place of the system's for as long as it lives: a wall clock
// in a zone of the test's choosing, and the steady clock that only passing time moves. Marks
// remembered against another clock mean nothing to this one, so they are forgotten at both ends.
class ScopedWallClock final {
public:
    explicit ScopedWallClock(TimeHelper::Moment start, std::chrono::seconds utcOffset = {})
        : now(start), utcOffset(utcOffset) {
        RewardMark::StartRun();
        TimeHelper::SetClock([this] { return TimeHelper::Reading{now, this->utcOffset, steady}; });
    }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;
    ~ScopedWallClock() {
        TimeHelper::SetClock({});
        RewardMark::StartRun();
    }

    // Time passes: the wall clock and the steady clock move on together.
    template <class Duration> void Advance(Duration by) {
        EXPECT_GE(by.count(), 0) << "time only runs forward; SetWallClockBy sets a clock back";
        const auto ticks = std::chrono::duration_cast<TimeHelper::Ticks>(by);
        now += ticks;
        steady += ticks;
    }

    // The player sets the wall clock by hand; no time passes.
    template <class Duration> void SetWallClockBy(Duration by) {
        now += std::chrono::duration_cast<TimeHelper::Ticks>(by);
    }

    // The machine's zone changes: the same instant reads differently on the wall clock.
    void SwitchZone(std::chrono::seconds offset) {
        now += std::chrono::duration_cast<TimeHelper::Ticks>(offset - utcOffset);
        utcOffset = offset;
    }

    TimeHelper::Moment now;
    std::chrono::seconds utcOffset;
    TimeHelper::Ticks steady{0};
};
