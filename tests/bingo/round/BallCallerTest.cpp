/*
 * Checks that balls queued in fixedNext are called before drawn ones and leave the pool, and that
 * a queued ball that cannot be called is passed over.
 */
#include "bingo/round/BallCaller.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace BingoTime;

namespace {

// Fixed balls come first, in their order, out of the pool, so the round never calls them again.
TEST(BallCaller, FixedBallsAreCalledFirstAndNeverAgain) {
    engine::Random random(11);
    BallCaller caller;
    caller.fixedNext = {7, 12, 75};
    const BallDrawInput input{{{7, 12, 30, 44, 61}}, std::nullopt, 0, {}};
    EXPECT_EQ(caller.GetNextNumber(input, random), 7);
    EXPECT_EQ(caller.GetNextNumber(input, random), 12);
    EXPECT_EQ(caller.GetNextNumber(input, random), 75);
    EXPECT_TRUE(caller.fixedNext.empty());
    std::set<int> called{7, 12, 75};
    // Three balls are gone, so 72 calls empty the pool; the set already holds those three, so
    // calling one again fails the insert.
    for (int call = 3; call < BallCaller::lastBall; ++call) {
        EXPECT_TRUE(called.insert(caller.GetNextNumber(input, random)).second) << "call " << call;
    }
    EXPECT_EQ(called.size(), 75U);
}

TEST(BallCaller, AFixedBallCalledAlreadyOrInFlightIsSkipped) {
    engine::Random random(3);
    BallCaller caller;
    caller.fixedNext = {20};
    const BallDrawInput input{{{}}, std::nullopt, 0, {}};
    ASSERT_EQ(caller.GetNextNumber(input, random), 20);
    BallDrawInput flying = input;
    flying.inFlight = {33};
    // 20 was called above and 33 is in flight; both are dropped, not kept for a later call.
    caller.fixedNext = {20, 33, 41};
    EXPECT_EQ(caller.GetNextNumber(flying, random), 41);
    EXPECT_TRUE(caller.fixedNext.empty());
}

} // namespace
