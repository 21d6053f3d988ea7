/*
 * Converts local moments to tick counts and back by their distance from TimeHelper::MinValue(),
 * and the counts to and from decimal text. Parse is the step that checks its input; ToMoment and
 * Format take the number as given.
 */
#include "app/data/TickText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

std::int64_t TickText::Now() {
    return FromMoment(TimeHelper::Now());
}

std::int64_t TickText::FromMoment(TimeHelper::Moment moment) {
    return (moment - TimeHelper::MinValue()).count();
}

TimeHelper::Moment TickText::ToMoment(std::int64_t ticks) {
    return TimeHelper::MinValue() + Span(ticks);
}

std::string TickText::Format(std::int64_t ticks) {
    return std::to_string(ticks);
}

std::optional<std::int64_t> TickText::Parse(std::string_view text) {
    // from_chars alone would take a leading minus sign.
    const bool digitsOnly = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        // isdigit is undefined for negative values, which a plain char may hold, hence the cast.
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (!digitsOnly) {
        return std::nullopt;
    }
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // A number too long for 64 bits sets the error; one that fits but lies past MaxTicks fails the
    // last test.
    if (error != std::errc{} || end != text.data() + text.size() || ticks > MaxTicks) {
        return std::nullopt;
    }
    return ticks;
}
