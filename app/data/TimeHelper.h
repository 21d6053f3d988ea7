#pragma once

#include "app/data/TimeHelperType.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Moments of the local clock, the zone's offset from UTC and a steady count, and date marks
// saved in the preference store as round-trip text ("2024-05-01T13:45:30.1234567").
class TimeHelper final {
public:
    TimeHelper() = delete;

    // 100-nanosecond ticks: the resolution of the stored moments.
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // A wall-clock reading of the local clock, without a time zone.
    using Moment = std::chrono::local_time<Ticks>;

    static constexpr std::string_view FMT = "O";

    // One reading of the clocks: the wall clock in the local zone, the zone's offset from UTC at
    // that instant, and a steady count that setting the wall clock or the zone never moves.
    struct Reading {
        Moment local;
        std::chrono::seconds utcOffset{0};
        // Counts on while the machine sleeps; only differences of it mean anything.
        Ticks steady{0};

        // The same instant read on a clock in UTC.
        Moment Utc() const { return local - utcOffset; }
    };
    // Reads the clocks; tests set their own so that days can pass and zones change at once.
    using Clock = std::function<Reading()>;

    // The clocks' reading, from the system or from the clock set with SetClock.
    static Reading Read();
    // The local clock's reading.
    static Moment Now();
    // Replaces the clocks for every caller; an empty clock restores the system's.
    static void SetClock(Clock clock);
    // 0001-01-01 00:00:00, the earliest moment a stored text can name.
    static Moment MinValue();

    // The round-trip text: date, "T", time and seven decimals of the second, in the "C" locale.
    static std::string Format(Moment moment);
    // Reads the round-trip text; the fraction may have 1 to 7 digits or be left out, and a
    // blank may stand for the "T". Empty for anything else.
    static std::optional<Moment> Parse(std::string_view text);

    static std::string_view KeyOf(TimeHelperType type);

    // Stores now under the type's key when no mark is stored yet, or when `replace` is set.
    static void SaveTime(TimeHelperType type, bool replace);
    // Moves a stored mark by whole days; nothing happens without one.
    static void SaveTime(TimeHelperType type, int addDay);
    // The stored mark; empty without one, and with a warning when it does not read as a moment.
    static std::optional<Moment> ReadTime(TimeHelperType type);
    // Whole days from the stored mark to now; 0 without a mark.
    static int GetDayTime(TimeHelperType type);

private:
    static Reading SystemReading();
    static inline Clock injectedClock;
};
