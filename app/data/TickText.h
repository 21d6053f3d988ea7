#pragma once

#include "app/data/TimeHelper.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Stored moments: the decimal count of 100-nanosecond ticks since 00:00 of 1 January of the year 1
// on the local clock, written as plain digits and read back as a 64-bit integer.
class TickText final {
public:
    using Span = TimeHelper::Ticks;

    // 23:59:59.9999999 of 31 December 9999, the last moment a tick count can name.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;

    TickText() = delete;

    // Now on the local clock.
    static std::int64_t Now();
    static std::int64_t FromMoment(TimeHelper::Moment moment);
    static TimeHelper::Moment ToMoment(std::int64_t ticks);

    static std::string Format(std::int64_t ticks);
    // Only plain decimal digits naming a moment from 0 to MaxTicks; none for anything else.
    static std::optional<std::int64_t> Parse(std::string_view text);
};
