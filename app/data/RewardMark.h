#pragma once

#include "app/data/TimeHelper.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

// The moment a timed reward counts from, read so that moving a clock cannot pay it early. The
// store keeps local ticks and, beside them, the zone's offset from UTC at that moment, so marks
// compare in UTC and a change of zone moves nothing. A mark ahead of now (a clock set back) is
// kept, so the reward waits for it. A mark written in this run ages on the steady clock from the
// moment it was written, so a wall clock moved while the game runs pays nothing; a clock moved
// while the game is closed is taken as it reads.
class RewardMark final {
public:
    // A mark as stored: local ticks and the offset of their zone in seconds; a mark kept without
    // an offset is read in the current zone.
    struct Stored {
        std::int64_t ticks = 0;
        std::optional<std::int32_t> utcOffsetSeconds;

        bool operator==(const Stored&) const = default;
    };

    // No zone lies further than this from UTC.
    static constexpr std::int64_t maxOffsetSeconds = 18 * 3600;

    RewardMark() = delete;

    // A moment of this reading's wall clock, in its zone.
    static Stored At(std::int64_t localTicks, const TimeHelper::Reading& now);
    // The stored offset when a zone can have it; none, with a warning, when not.
    static std::optional<std::int32_t> ValidOffset(std::string_view name, std::int64_t seconds);

    // Time from the mark kept under `name` to now; negative while the mark lies ahead.
    static TimeHelper::Ticks Elapsed(std::string_view name, const Stored& mark,
                                     const TimeHelper::Reading& now);
    // This run stored `mark` under `name` at `now`: from here on it ages on the steady clock.
    static void Remember(std::string_view name, const Stored& mark, const TimeHelper::Reading& now);
    static void Forget(std::string_view name);
    // A new run, or a new clock: every mark is read again as the wall clock says.
    static void StartRun();

private:
    struct Written {
        Stored mark;
        TimeHelper::Ticks ageWhenWritten;
        TimeHelper::Ticks steadyWhenWritten;
    };

    static TimeHelper::Ticks WallElapsed(const Stored& mark, const TimeHelper::Reading& now);

    // Only this run's writes: a steady reading means nothing to another run.
    static inline std::map<std::string, Written, std::less<>> written;
};
