/*
 * Pins a moment's text form as a plain decimal count of 100 ns ticks from the start of year 1. The
 * tests send both ends of the range through Format and Parse, give Parse text it must refuse, then
 * tie tick counts to TimeHelper's local clock through ToMoment and FromMoment.
 */
#include "app/data/TickText.h"

#include <chrono>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

// 00:00 of 1 January 2024: 738885 days after 1 January of the year 1.
constexpr std::int64_t newYear2024 = 638'396'640'000'000'000;

TEST(TickText, WholeRangeRoundTripsAsPlainDigits) {
    const struct {
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {newYear2024, "638396640000000000"},
        {TickText::MaxTicks, "3155378975999999999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TickText::Format(c.ticks), c.text);
        EXPECT_EQ(TickText::Parse(c.text), c.ticks);
    }
}

TEST(TickText, AnythingButPlainDigitsOfAMomentIsNoMoment) {
    // The first long number is MaxTicks plus one; the next, twenty nines, overflows 64 bits before
    // any range check could see it.
    for (const std::string text : {"", "-1", "+1", " 1", "1 ", "1.5", "1e9", "abc", "0x10",
                                   "3155378976000000000", "99999999999999999999", "\xd9\xa1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TickText::Parse(text), std::nullopt);
    }
}

TEST(TickText, TicksCountFromTheFirstDayOfYearOneOnTheLocalClock) {
    EXPECT_EQ(TickText::ToMoment(0), TimeHelper::MinValue());
    EXPECT_EQ(TickText::ToMoment(newYear2024), local_days(year(2024) / January / 1));
    EXPECT_EQ(TickText::FromMoment(local_days(year(2024) / January / 1) + hours(13)),
              newYear2024 + duration_cast<TickText::Span>(hours(13)).count());

    // The clock runs on during the test, so Now is held between two readings instead of compared
    // with one.
    const std::int64_t before = TickText::FromMoment(TimeHelper::Now());
    const std::int64_t now = TickText::Now();
    const std::int64_t after = TickText::FromMoment(TimeHelper::Now());
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
    EXPECT_GT(now, newYear2024);
}

} // namespace
