/*
 * Adds balls one at a time to a rack and checks which ball drops out, the order left behind and
 * the slide moves that an addition reports.
 */
#include "bingo/video/VdioBingoRack.h"

#include <gtest/gtest.h>

using namespace BingoTime;

namespace {

TEST(VdioBingoRack, KeepsTheFiveLatestBallsNewestNearest) {
    VdioBingoRack rack;
    for (int ball = 1; ball <= 5; ++ball) {
        EXPECT_FALSE(rack.AddBall(ball).removed.has_value()) << ball;
    }
    const VdioBingoRack::Added sixth = rack.AddBall(6);
    EXPECT_EQ(sixth.removed, 1) << "the first ball leaves when the sixth joins";
    EXPECT_EQ(rack.Balls(), (std::deque<int>{6, 5, 4, 3, 2}));
    ASSERT_EQ(sixth.moves.size(), 6u) << "the leaving ball still slides one place on";
    // Index 0 is the new ball 6 at place 0 with delay 0.5; index 5 is the leaving ball 1 at place
    // 5 with delay 0.
    for (std::size_t i = 0; i < sixth.moves.size(); ++i) {
        const auto& move = sixth.moves[i];
        EXPECT_EQ(move.ball, 6 - static_cast<int>(i));
        EXPECT_EQ(move.place, static_cast<int>(i));
        EXPECT_NEAR(move.delay, 0.1 * (5 - static_cast<double>(i)), 1e-9) << "the oldest moves first";
    }
    EXPECT_EQ(rack.AddBall(7).removed, 2);
}

} // namespace
