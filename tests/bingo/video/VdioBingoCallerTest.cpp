/*
 * Plays rounds of the number caller frame by frame and checks which numbers come, when, and in
 * which game state. A round goes SetPlan, StartCalls, which makes the first call at once, and then
 * repeated Advance calls, which Play wraps while recording the numbers and their moments. Once the
 * last planned ball is called the calls stop and a window starts; item balls or bought balls can
 * then lengthen the list and bring more calls. Many of the later tests start from RunOut, which
 * returns a caller already in that window.
 */
#include "bingo/video/VdioBingoCaller.h"
#include "bingo/ChiSquare.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

using namespace BingoTime;
using namespace bingo_tests;
using ItemBall = VdioBingoCaller::ItemBall;

namespace {

// Sixty frames a second. Expected moments allow a frame or two, since a call can only fall on a
// frame.
constexpr double frame = 1.0 / 60;

std::vector<int> Numbers(int first, int last) {
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// Plays frames of the round in `state` for `seconds`; the calls made, with their moments.
struct Played {
    // The three lists run in parallel: entry i of each belongs to the same call.
    std::vector<int> numbers;
    std::vector<double> at;
    std::vector<bool> ranOut;
};
Played Play(VdioBingoCaller& caller, double seconds, GameState state = GameState::PlayIng,
            float callSeconds = 5) {
    Played played;
    // The added 0.5 rounds to the nearest frame, so a quotient such as 299.9999 still gives 300
    // frames instead of losing one.
    const int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 1; i <= frames; ++i) {
        if (const auto call = caller.Advance(frame, state, callSeconds)) {
            played.numbers.push_back(call->number);
            // Moments count from the start of this Play call, not of the round, so a test that
            // plays in several stretches reads each from zero.
            played.at.push_back(i * frame);
            played.ranOut.push_back(call->ranOut);
        }
    }
    return played;
}

// A round whose 29 planned balls have all been called.
VdioBingoCaller RunOut() {
    VdioBingoCaller caller;
    caller.SetPlan(Numbers(1, 29));
    caller.StartCalls();
    // StartCalls makes the first call and the other 28 take 140 s. These 145 s leave room for
    // calls that land a frame late.
    Play(caller, 29 * 5);
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns a caller.
    EXPECT_TRUE(caller.IsUsedUp());
    return caller;
}

class Caller : public ::testing::Test {
protected:
    // Extra balls are random, so the shared generator is seeded anew before each test, which keeps
    // the results independent of the order the tests run in.
    Caller() { engine::Random::Default().Seed(8080); }
};

TEST_F(Caller, ARoundCallsEveryPlannedBallOnceAtItsPaceThenOpensTheWindow) {
    VdioBingoCaller caller;
    caller.SetPlan(Numbers(1, 29));
    EXPECT_FALSE(caller.CallsRunning());
    EXPECT_TRUE(Play(caller, 20).numbers.empty()) << "nothing is called before the calls start";
    // The first ball is returned here and not by Advance, which is why Play later reports only 2
    // to 29.
    const auto first = caller.StartCalls();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->number, 1);
    const Played played = Play(caller, 200);
    ASSERT_EQ(played.numbers, Numbers(2, 29));
    // A call comes at the first frame once its interval has passed.
    double previous = 0;
    for (std::size_t i = 0; i < played.at.size(); ++i) {
        // Half a frame early allows for rounding in the summed frame times; one and a half late
        // allows for the wait until the next frame.
        EXPECT_GE(played.at[i] - previous, 5 - frame / 2);
        EXPECT_LE(played.at[i] - previous, 5 + 1.5 * frame);
        // Only the last call may carry the run-out flag, as that flag is what tells the round its
        // list is finished.
        EXPECT_EQ(played.ranOut[i], i + 1 == played.at.size());
        previous = played.at[i];
    }
    EXPECT_NEAR(played.at.back(), 140, 28 * 1.5 * frame) << "29 balls take 140 s";
    EXPECT_FALSE(caller.CallsRunning());
    EXPECT_TRUE(caller.WindowRunning());
    EXPECT_EQ(caller.BallsLeft(), 0);
    EXPECT_FALSE(caller.ChangeNumber().has_value()) << "no call is read past the end";
    EXPECT_EQ(caller.ShowedNumbers(), Numbers(1, 29));
}

TEST_F(Caller, ThePaceFollowsTheCallSeconds) {
    for (float seconds : {6.0f, 5.0f, 4.0f, 3.0f}) {
        VdioBingoCaller caller;
        caller.SetPlan(Numbers(1, 29));
        caller.StartCalls();
        // After the first ball, calls fall at one, two and three intervals. The extra half second
        // takes in the third despite frame delays and ends well before a fourth.
        const Played played = Play(caller, 3 * seconds + 0.5, GameState::PlayIng, seconds);
        ASSERT_EQ(played.at.size(), 3u) << seconds;
        EXPECT_NEAR(played.at[2] - played.at[1], seconds, 2 * frame);
    }
}

TEST_F(Caller, ThePaceStandsOutOfPlay) {
    for (GameState state : {GameState::Stop, GameState::Init, GameState::GameOver}) {
        VdioBingoCaller caller;
        caller.SetPlan(Numbers(1, 29));
        caller.StartCalls();
        // 3 s of the 5 s interval pass in play. The 30 s in another state must not count, so 2 s
        // remain and the next call comes 2 s into the resumed play.
        Play(caller, 3);
        EXPECT_TRUE(Play(caller, 30, state).numbers.empty());
        const Played resumed = Play(caller, 2.5);
        ASSERT_EQ(resumed.numbers.size(), 1u) << "the pace goes on from where it stood";
        EXPECT_NEAR(resumed.at[0], 2, 2 * frame);
    }
}

TEST_F(Caller, OnlyCalledNumbersMayBeDaubed) {
    VdioBingoCaller caller;
    caller.SetPlan({40, 41, 42});
    // Being on the list is not enough: 40 may be daubed only once StartCalls has called it.
    EXPECT_FALSE(caller.CheckIsSelectInTarget(40));
    caller.StartCalls();
    EXPECT_TRUE(caller.CheckIsSelectInTarget(40));
    EXPECT_FALSE(caller.CheckIsSelectInTarget(41)) << "planned but not called yet";
    EXPECT_FALSE(caller.CheckIsSelectInTarget(7));
}

TEST_F(Caller, AnEmptyPlanCallsNothing) {
    VdioBingoCaller caller;
    caller.SetPlan({});
    // With no first ball to return, StartCalls gives an empty result, and later frames must not
    // read from the empty list.
    EXPECT_FALSE(caller.StartCalls().has_value());
    EXPECT_TRUE(Play(caller, 10).numbers.empty());
}

TEST_F(Caller, AnExtraBallFindsTheOneNumberLeft) {
    VdioBingoCaller caller;
    std::vector<int> all = Numbers(1, 75);
    // Index 36 holds number 37, which leaves the list one short of the full 75.
    all.erase(all.begin() + 36);
    caller.SetPlan(all);
    ASSERT_TRUE(caller.CanAddBalls());
    // Three are asked for but just one number is free. The caller returns what it could add, so
    // use the size of the result and not the count requested.
    EXPECT_EQ(caller.AddBingoNumber(3), (std::vector<int>{37}));
    EXPECT_FALSE(caller.CanAddBalls());
    EXPECT_TRUE(caller.AddBingoNumber(1).empty()) << "with none left nothing is appended";
    EXPECT_EQ(caller.BingoNumbers().size(), 75u);
}

// An extra ball is each of the numbers the list lacks equally often.
TEST_F(Caller, ExtraBallsAreUniformOverTheNumbersLacking) {
    // A plan of 1 to 29 lacks the 46 numbers 30 to 75. 9200 draws expect 200 of each, and number n
    // is counted at n - 30.
    std::vector<double> drawn(46, 0);
    constexpr int draws = 9200;
    for (int i = 0; i < draws; ++i) {
        // A new caller for each draw keeps the same 46 numbers free; drawing on from one list
        // would shrink the choice.
        VdioBingoCaller caller;
        caller.SetPlan(Numbers(1, 29));
        const std::vector<int> added = caller.AddBingoNumber(1);
        ASSERT_EQ(added.size(), 1u);
        ASSERT_GE(added[0], 30);
        ++drawn[static_cast<std::size_t>(added[0] - 30)];
    }
    EXPECT_LT(ChiSquare(drawn, Uniform(46, draws)), ChiSquare99(45));
}

TEST_F(Caller, AnItemBallOutOfPlayAddsNoBall) {
    // The state and the sweep refuse a ball independently: the last case is in play and is still
    // refused. A refusal must leave the list at 29 and start no call.
    const struct {
        const char* name;
        GameState state;
        bool bySweep;
    } cases[] = {{"after game over", GameState::GameOver, false},
                 {"in the menu", GameState::Stop, false},
                 {"before the start", GameState::Init, false},
                 {"by the rocket's sweep", GameState::PlayIng, true}};
    for (const auto& test : cases) {
        VdioBingoCaller caller = RunOut();
        EXPECT_EQ(caller.ToolsAddBingoNumber(1, test.state, test.bySweep), ItemBall::Refused) << test.name;
        EXPECT_EQ(caller.BingoNumbers().size(), 29u) << test.name;
        EXPECT_TRUE(Play(caller, 5).numbers.empty()) << test.name;
    }
}

TEST_F(Caller, AnItemBallDuringTheCallsIsCalledInTurn) {
    VdioBingoCaller caller;
    caller.SetPlan(Numbers(1, 29));
    caller.StartCalls();
    EXPECT_EQ(caller.ToolsAddBingoNumber(1, GameState::PlayIng, false), ItemBall::InTurn);
    // One of 29 has been called, so 28 are left and the added ball makes 29.
    EXPECT_EQ(caller.BallsLeft(), 29);
    const Played played = Play(caller, 29 * 5 + 1);
    ASSERT_EQ(played.numbers.size(), 29u);
    // The added ball goes to the end of the list. Its number is 30 or more because 1 to 29 are
    // taken, and the run-out flag moves to it.
    EXPECT_GE(played.numbers.back(), 30);
    EXPECT_TRUE(played.ranOut.back());
}

TEST_F(Caller, AnItemBallAfterTheRunOutIsCalledSoonAndRestartsTheWindow) {
    VdioBingoCaller caller = RunOut();
    EXPECT_EQ(caller.ToolsAddBingoNumber(1, GameState::PlayIng, false), ItemBall::CallSoon);
    const Played played = Play(caller, 2);
    ASSERT_EQ(played.numbers.size(), 1u);
    // After a run-out the added ball waits half a second instead of a full 5 s interval.
    EXPECT_NEAR(played.at[0], 0.5, 2 * frame);
    EXPECT_TRUE(played.ranOut[0]) << "the call runs the list out again";
    EXPECT_FALSE(caller.CallsRunning());
    EXPECT_TRUE(caller.WindowRunning());
}

TEST_F(Caller, TwoItemBallsAfterTheRunOutAreBothCalled) {
    VdioBingoCaller caller = RunOut();
    EXPECT_EQ(caller.ToolsAddBingoNumber(1, GameState::PlayIng, false), ItemBall::CallSoon);
    EXPECT_EQ(caller.ToolsAddBingoNumber(1, GameState::PlayIng, false), ItemBall::CallSoon);
    const Played played = Play(caller, 3);
    ASSERT_EQ(played.numbers.size(), 2u);
    EXPECT_NE(played.numbers[0], played.numbers[1]);
    // The second ball is added while the first still waits. Both must come within 3 s, too soon
    // for the ordinary pace, and only the second runs the list out.
    EXPECT_EQ(played.ranOut, (std::vector<bool>{false, true}));
    EXPECT_TRUE(caller.IsUsedUp());
}

TEST_F(Caller, AnItemBallPendingWhenTheMenuOpensIsCalledOnceBackInPlay) {
    VdioBingoCaller caller = RunOut();
    caller.ToolsAddBingoNumber(1, GameState::PlayIng, false);
    // 0.2 s of the half-second wait pass in play. The menu freezes the rest, so the ball comes 0.3
    // s after play resumes.
    Play(caller, 0.2);
    EXPECT_TRUE(Play(caller, 10, GameState::Stop).numbers.empty());
    const Played played = Play(caller, 1);
    ASSERT_EQ(played.numbers.size(), 1u);
    EXPECT_NEAR(played.at[0], 0.3, 2 * frame);
}

TEST_F(Caller, BoughtBallsResumeTheCallsAfterTheReadyGo) {
    VdioBingoCaller caller = RunOut();
    // Buying only lengthens the list. Calling waits for ResumeCalls, so the bought balls cannot
    // start during the ready-go.
    const std::vector<int> bought = caller.ReailAddNumberBall(3);
    ASSERT_EQ(bought.size(), 3u);
    EXPECT_TRUE(Play(caller, 3).numbers.empty()) << "nothing is called before the ready-go ends";
    // In play this calls the first bought ball at once and ends the window; the other two follow
    // after 5 s and 10 s, inside the 11 s played below.
    const auto first = caller.ResumeCalls(GameState::PlayIng);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->number, bought[0]);
    EXPECT_TRUE(caller.CallsRunning());
    EXPECT_FALSE(caller.WindowRunning());
    const Played played = Play(caller, 11);
    EXPECT_EQ(played.numbers, (std::vector<int>{bought[1], bought[2]}));
    EXPECT_TRUE(caller.WindowRunning());
}

TEST_F(Caller, BoughtBallsArrivingInTheMenuAreCalledOnceBackInPlay) {
    VdioBingoCaller caller = RunOut();
    const std::vector<int> bought = caller.ReailAddNumberBall(3);
    // Out of play nothing can be called yet, but the request is remembered and carried out by a
    // later Advance.
    EXPECT_FALSE(caller.ResumeCalls(GameState::Stop).has_value());
    EXPECT_TRUE(Play(caller, 10, GameState::Stop).numbers.empty());
    // The first ball comes on frame one and the others at about 5 s and 10 s; the last 0.1 s
    // covers the frame delays.
    const Played played = Play(caller, 10.1);
    EXPECT_EQ(played.numbers, bought) << "calling resumes at the first frame in play";
    EXPECT_NEAR(played.at[0], frame, frame / 2);
}

TEST_F(Caller, BoughtBallsAfterGameOverAreNeverCalled) {
    VdioBingoCaller caller = RunOut();
    // Unlike the menu, game over ends the matter: the balls join the list but no call follows.
    caller.ReailAddNumberBall(3);
    EXPECT_FALSE(caller.ResumeCalls(GameState::GameOver).has_value());
    EXPECT_TRUE(Play(caller, 10, GameState::GameOver).numbers.empty());
}

TEST_F(Caller, TheTutorialsNumbersComeFirstAndStayDistinct) {
    const struct {
        const char* name;
        std::vector<int> plan;
        std::vector<int> guide;
        std::vector<int> planned;
    } cases[] = {
        {"numbers off the list replace the first",
         {1, 2, 3, 4, 5, 6},
         {40, 41, 42, 43},
         {40, 41, 42, 43, 5, 6}},
        {"numbers on the list change places", {1, 2, 3, 4, 5, 6}, {6, 41, 1, 43}, {6, 41, 1, 43, 5, 3}},
        {"a short list grows", {1, 2}, {40, 41, 42}, {40, 41, 42}},
        {"a repeated number keeps its first place", {1, 2, 3}, {9, 9}, {9, 2, 3}},
    };
    for (const auto& test : cases) {
        VdioBingoCaller caller;
        caller.SetPlan(test.plan);
        caller.ReplaceFirst(test.guide);
        EXPECT_EQ(caller.BingoNumbers(), test.planned) << test.name;
    }
}

} // namespace
