// The bet screen's jackpot grows by a step drawn anew each second: every whole step from 10 to
// 199 as often, over many seeds.
#include "bingo/ChiSquare.h"
#include "bingo/data/PlayerDataMannager.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

using namespace BingoTime;
using namespace bingo_tests;

namespace {

TEST(BingoJackpotStatistics, TheJackpotStepsAreUniformFromTenTo199) {
    constexpr int low = 10;
    constexpr int high = 199;
    constexpr int bins = high - low + 1;
    constexpr int perSeed = 2000;
    constexpr int seeds = 20;
    std::vector<double> counts(bins, 0);
    for (int seed = 1; seed <= seeds; ++seed) {
        engine::Random::Default().Seed(static_cast<std::uint64_t>(seed));
        for (int draw = 0; draw < perSeed; ++draw) {
            const int step = PlayerDataMannager::bigJiangAddPerSecode();
            ASSERT_GE(step, low);
            ASSERT_LE(step, high);
            ++counts[static_cast<std::size_t>(step - low)];
        }
    }
    EXPECT_LT(ChiSquare(counts, Uniform(bins, perSeed * seeds)), ChiSquare99(bins - 1));
}

} // namespace
