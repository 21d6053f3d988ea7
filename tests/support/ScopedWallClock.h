#pragma once

#include "app/data/TimeHelper.h"

// A wall clock the test moves by hand, in place of the system's for as long as it lives.
class ScopedWallClock final {
public:
    explicit ScopedWallClock(TimeHelper::Moment start) : now(start) {
        TimeHelper::SetClock([this] { return now; });
    }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;
    ~ScopedWallClock() { TimeHelper::SetClock({}); }

    template <class Duration> void Advance(Duration by) {
        now += std::chrono::duration_cast<TimeHelper::Ticks>(by);
    }

    TimeHelper::Moment now;
};
