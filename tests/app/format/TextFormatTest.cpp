/*
 * Checks the text helpers for amounts, shortened numbers, time left and player names. The tests
 * are tables of inputs and exact expected texts, run in a loop that names the failing case. No
 * state passes between the calls, so cases can be added or moved freely.
 */
#include "app/format/TextFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace std::chrono;

namespace {

// The limits are in the tables because the lowest value has no positive counterpart in 64 bits:
// code that negates it to get the digits overflows.
constexpr std::int64_t int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t int64Min = std::numeric_limits<std::int64_t>::min();

TEST(TextFormat, GetMonoyStringGroupsByThreeFromTheRight) {
    // Groups start at the right, and a full leading group gets no separator before it, as in "999"
    // and "100,000". Negative counts come out without separators, unlike in GetMonoyIntString
    // below.
    const struct {
        std::int64_t count;
        const char* text;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {1234567, "1,234,567"},
        {100000, "100,000"},
        {-5000, "-5000"},
        {5000000000LL, "5,000,000,000"},
        {int64Max, "9,223,372,036,854,775,807"},
        {int64Min, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::GetMonoyString(c.count, ',', 3), c.text) << c.count;
    }
    EXPECT_EQ(TextFormat::GetMonoyString(1234567, '.', 0), "1234567") << "no groups of 0 digits";
    EXPECT_EQ(TextFormat::GetMonoyString(1234567, ' ', 2), "1 23 45 67");
}

TEST(TextFormat, GetMonoyStringOfADoubleCutsTowardZero) {
    // Converting a double outside the range of the integer type is undefined in C++, so such
    // values must be held at the nearest limit first, and NaN becomes 0.
    const struct {
        double count;
        const char* text;
    } cases[] = {
        {99.9, "99"},
        {-99.9, "-99"},
        {1234567.99, "1,234,567"},
        {1e30, "9,223,372,036,854,775,807"},
        {-1e30, "-9223372036854775808"},
        {std::nan(""), "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::GetMonoyString(c.count, ',', 3), c.text) << c.count;
    }
}

TEST(TextFormat, CentsShowAsDollarsAndTwoDigitCents) {
    // The second argument of the call is the number of cents in a whole: 123456 / 100 gives 1234
    // and a rest of 56. For -5 the whole part is 0, which has no sign, so the minus has to come
    // from the amount itself.
    const struct {
        std::int64_t cents;
        const char* text;
    } cases[] = {
        {0, "0.00"},
        {5, "0.05"},
        {10, "0.10"},
        {5000, "50.00"},
        {99999, "999.99"},
        {100000, "1,000.00"},
        {123456, "1,234.56"},
        {-5, "-0.05"},
        {-123456, "-1,234.56"},
        {500000000000LL, "5,000,000,000.00"},
        {int64Max, "92,233,720,368,547,758.07"},
        {int64Min, "-92,233,720,368,547,758.08"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::GetMonoyIntString(c.cents, 100), c.text) << c.cents;
    }
    EXPECT_EQ(TextFormat::GetMonoyIntString(5, 1000), "0.05") << "the rest is padded to two digits only";
    // With a unit of 1 the whole part is the full magnitude of the lowest value, one more than a
    // signed 64-bit integer can hold.
    EXPECT_EQ(TextFormat::GetMonoyIntString(int64Min, 1), "-9,223,372,036,854,775,808.00");
}

TEST(TextFormat, Get_USDShowKeepsTheFullAmount) {
    // The minus stands before the dollar sign. The last case is 2^32 + 100 cents, which would read
    // "$1.00" if the amount were cut to 32 bits.
    const struct {
        std::int64_t cents;
        const char* text;
    } cases[] = {
        {25, "$0.25"},
        {500000, "$5,000.00"},
        {-5, "-$0.05"},
        {4294967396LL, "$42,949,673.96"}, // beyond 32 bits
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::Get_USDShow(c.cents, 100), c.text) << c.cents;
    }
}

TEST(TextFormat, GetMoneyFloatUnitShowsTheFractionOnlyWhenThereIsOne) {
    // The value 3.04 rounds to 3.0, equal to its floor, and shows nothing. The value 12.96 rounds
    // to 13.0, which differs from its floor of 12, and shows the ".0". Zero decimals and infinity
    // give an empty text.
    const struct {
        float value;
        int count;
        const char* text;
    } cases[] = {
        {20.0f, 1, ""},     {12.5f, 1, ".5"}, {3.04f, 1, ""},
        {12.96f, 1, ".0"}, // the decimals of the rounded text, beside the floor
        {12.25f, 2, ".25"}, {12.5f, 0, ""},   {std::numeric_limits<float>::infinity(), 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::GetMoneyFloatUnit(c.value, c.count), c.text) << c.value << " " << c.count;
    }
}

TEST(TextFormat, GetBigNumberStringUsesThousandsAndMillions) {
    // Both limits are exclusive: 1000 stays plain and 1000000 is still written in thousands.
    // Negative numbers are not shortened. The last case is 123456.789012 million, rounded to two
    // decimals.
    const struct {
        std::int64_t number;
        const char* text;
    } cases[] = {
        {1000, "1000"},     {1001, "1.00k"},    {1500, "1.50k"},  {1000000, "1000.00k"},
        {1000001, "1.00M"}, {2500000, "2.50M"}, {-5000, "-5000"}, {123456789012LL, "123456.79M"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::GetBigNumberString(c.number, "f2"), c.text) << c.number;
    }
    // The letter of the format may be upper or lower case, and its digit sets the decimals.
    EXPECT_EQ(TextFormat::GetBigNumberString(1500, "F1"), "1.5k");
    EXPECT_EQ(TextFormat::GetBigNumberString(1500, "N0"), "1.50k") << "an unknown format falls back to f2";
}

TEST(TextFormat, GetShengYuTimeCountsDownWithinThePeriod) {
    // A fixed moment instead of the current time, so the results do not depend on when the test
    // runs.
    const auto start = TimeHelper::Moment(local_days(year(2024) / May / 1)) + hours(12);
    const TimeHelper::Ticks period = hours(2);
    // A start in the future adds to what is left. One hour back gives 3 hours, while a day back
    // gives 26 hours, of which the hour field shows 26 - 24 = 2. Parts of a second are cut, not
    // rounded: 9.7 becomes 09.
    const struct {
        const char* name;
        TimeHelper::Ticks elapsed;
        const char* text;
    } cases[] = {
        {"just started", TimeHelper::Ticks(0), "02:00:00"},
        {"1 h 5 min 9.7 s left",
         duration_cast<TimeHelper::Ticks>(period - (hours(1) + minutes(5) + milliseconds(9700))), "01:05:09"},
        {"the clock was set back by a day", -hours(24), "02:00:00"},
        {"the clock was set back by an hour", -hours(1), "03:00:00"},
        {"the period has passed", hours(3), "00:00:00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::GetShengYuTime(period, start, start + c.elapsed), c.text) << c.name;
    }
    EXPECT_EQ(TextFormat::GetShengYuTime(-period, start, start), "00:00:00") << "a negative period";
}

// Takes a string rather than a char so that letters of several bytes can be repeated. Zero or
// fewer times gives an empty string.
std::string Repeat(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) {
        repeated += text;
    }
    return repeated;
}

TEST(TextFormat, ShortenNameCutsAtCharacterBoundaries) {
    const std::string e = "\xC3\xA9";             // two bytes
    const std::string player = "\xE7\x8E\xA9";    // three bytes
    const std::string smile = "\xF0\x9F\x98\x80"; // four bytes
    const std::string broken = "\xF0\x9F\x98";    // a four-byte letter cut short
    // The limit of 16 counts characters, not bytes: sixteen two-byte letters fill 32 bytes and
    // stay whole. The three bytes of the broken letter count as one character, so 15 letters and
    // the broken one just fit, and the added "Z" is the seventeenth that causes the cut.
    const struct {
        std::string name;
        std::string shown;
    } cases[] = {
        {"G12345678", "G12345678"},
        {Repeat("A", 16), Repeat("A", 16)},
        {Repeat("A", 20), Repeat("A", 16) + "..."},
        {Repeat(e, 16), Repeat(e, 16)},
        {Repeat(e, 17), Repeat(e, 16) + "..."},
        {Repeat(player, 15) + smile + "x", Repeat(player, 15) + smile + "..."},
        {Repeat("\xFF", 17), Repeat("\xFF", 16) + "..."}, // a malformed byte counts as one
        {Repeat("A", 15) + broken, Repeat("A", 15) + broken},
        {Repeat("A", 15) + broken + "Z", Repeat("A", 15) + broken + "..."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextFormat::ShortenName(c.name, 16), c.shown) << c.name;
    }
}

} // namespace
