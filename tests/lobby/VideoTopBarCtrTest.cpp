/*
 * Pins the texts made from a balance in cents: whole coins with grouping, the same cents as
 * dollars with two decimals, and the signed text of a credit. The formatters are static, so plain
 * tables of values are enough.
 */
#include "lobby/VideoTopBarCtr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// The two balance texts of the bar, and the count-up formatters that lead to them.
TEST(VideoTopBarCtr, BalanceTextsForSmallGroupedAndWideBalances) {
    // Fractions are cut, not rounded: 999.99 gives 999 and 9.99. 9007199254740992 is 2^53, up to
    // which a double holds each integer exactly. 1e300 is beyond a 64-bit integer and stops at its
    // maximum.
    const struct {
        double cents;
        const char* coins;
        const char* dollars;
    } cases[] = {
        {5, "5", "0.05"},
        {999, "999", "9.99"},
        {1000, "1,000", "10.00"},
        {5000, "5,000", "50.00"},
        {123456, "123,456", "1,234.56"},
        {999.99, "999", "9.99"},
        {4294967296.0 * 100, "429,496,729,600", "4,294,967,296.00"},
        {9007199254740992.0, "9,007,199,254,740,992", "90,071,992,547,409.92"},
        {1e300, "9,223,372,036,854,775,807", "92,233,720,368,547,758.07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VideoTopBarCtr::Format(c.cents), c.coins) << c.cents;
        EXPECT_EQ(VideoTopBarCtr::FormatZhuanshi(c.cents), c.dollars) << c.cents;
    }
}

TEST(VideoTopBarCtr, TheRisingTextShowsAPlusOnlyForACredit) {
    // Zero takes no sign.
    const struct {
        std::int64_t amount;
        const char* text;
    } cases[] = {{600, "+600"},
                 {250000, "+250,000"},
                 {0, "0"},
                 {std::numeric_limits<std::int64_t>::max(), "+9,223,372,036,854,775,807"}};
    for (const auto& c : cases) {
        EXPECT_EQ(VideoTopBarCtr::AddText(c.amount), c.text) << c.amount;
    }
}

} // namespace
