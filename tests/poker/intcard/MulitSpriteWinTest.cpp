/*
 * Checks the integer arithmetic that turns a bet, a row pay and a level from 0 to 3 into cents. A
 * table of fixed cases covers cut fractions, levels out of range and overflow, then a grid of bets
 * divisible by four must come out exact. The calls need no configuration and do not depend on one
 * another.
 */
#include "poker/intcard/VideoPukerDataMannager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();

// A won level adds a quarter of cents per coin x row pay x the level's multiplier (1, 2, 4, 8).
TEST(MulitSpriteWinTest, PaysAQuarterOfBetTimesRowPayTimesTheLevelsMultiplier) {
    // The division comes last: 1 x 1 x 8 / 4 is 2, while dividing first would give 0. Overflow is
    // judged on the product, not the quotient, so top x 2 yields top although half of top would
    // fit. In the last row top / 8 is 2^60 - 1, and the result is 2^61 - 2.
    const struct {
        std::int64_t bet;
        std::int64_t rowPay;
        int level;
        std::int64_t cents;
        const char* why;
    } cases[] = {
        {20, 5, 0, 25, "20 cents a coin, row pay 5: (20 x 5) / 4"},
        {20, 5, 1, 50, "twice on level 1"},
        {20, 5, 2, 100, "four times on level 2"},
        {20, 5, 3, 200, "(20 x 40) / 4 on the top level"},
        {1, 1, 0, 0, "1 / 4 is cut to nothing, yet the level counts as won"},
        {1, 1, 1, 0, "2 / 4 is cut to nothing"},
        {1, 1, 2, 1, "4 / 4"},
        {1, 1, 3, 2, "8 / 4"},
        {3, 3, 0, 2, "9 / 4 is cut down, never rounded up"},
        {20, 4000, 3, 160000, "a five-coin royal flush on the top level"},
        {1000, 250, 2, 250000, "the highest bet amount of the shipped levels"},
        {20, 0, 3, 0, "a row that pays nothing"},
        {0, 9, 3, 0, "no bet"},
        {20, 5, 4, 0, "there is no fifth level"},
        {20, 5, -1, 0, "nor a level below 0"},
        {4'000'000'000'000, 2'147'483'647, 3, top, "beyond 64 bits: held at the top"},
        {top, 2, 0, top, "the first product overflows"},
        {top / 8, 1, 3, top / 8 * 8 / 4, "just inside the range"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VideoPukerDataMannager::GetMulitSpriteWin(c.bet, c.rowPay, c.level), c.cents) << c.why;
    }
}

// Bet amounts are offered as four times the configured ones, so no quarter is ever cut, and the same
// row pays 1, 2, 4 and 8 times as much as it climbs.
TEST(MulitSpriteWinTest, EveryBetAmountOfTheShippedLevelsPaysWholeCentsOnEveryLevel) {
    for (const std::int64_t bet : {20, 100, 200, 500, 1000}) {
        for (const std::int64_t rowPay : {1, 3, 7, 4000}) {
            for (int level = 0; level < 4; ++level) {
                const std::int64_t exact = bet * rowPay * (std::int64_t{1} << level);
                // Multiplying back by 4 exposes a lost remainder: 20 x 3 on level 1 is 120, which
                // pays 30, and 30 x 4 is 120 again.
                EXPECT_EQ(VideoPukerDataMannager::GetMulitSpriteWin(bet, rowPay, level) * 4, exact)
                    << bet << " x " << rowPay << " on level " << level;
                EXPECT_EQ(VideoPukerDataMannager::GetMulitSpriteWin(bet, rowPay, level),
                          VideoPukerDataMannager::GetMulitSpriteWin(bet, rowPay, 0) << level);
            }
        }
    }
}

} // namespace
