/*
 * Checks the call board's two jobs: giving a called number its cell and colour, and deciding where
 * the board stands and whether the rocket button shows. The place tests drive one board through
 * clicks, run-outs and bought balls, and since each step starts from the state the last one left,
 * their order matters. Messages are read through a LogCapture that is created before the call that
 * logs.
 */
#include "bingo/video/VdioBingoBoard.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace BingoTime;

namespace {

TEST(VdioBingoBoard, ACalledNumberTakesItsColumnsColour) {
    // The components are whole 256ths, such as 248/256 = 0.96875, which a float holds exactly.
    // That is why the colours can be compared for equality without a tolerance.
    const engine::Color red{0.96875f, 0.08984375f, 0.0859375f, 1};
    const engine::Color blue{0.55859375f, 0.71875f, 0.99609375f, 1};
    const engine::Color purple{0.59375f, 0.1875f, 0.83984375f, 1};
    const engine::Color yellow{0.921875f, 0.64453125f, 0.20703125f, 1};
    const engine::Color green{0.17578125f, 0.7734375f, 0.2734375f, 1};
    // The first and last number of each block of 15, where an off-by-one would show: 15 is still
    // red, 16 already blue. Cells count from 0, so number 75 sits in cell 74.
    const struct {
        int number;
        engine::Color color;
    } cases[] = {{1, red},     {15, red},    {16, blue},   {30, blue},  {31, purple},
                 {45, purple}, {46, yellow}, {60, yellow}, {61, green}, {75, green}};
    for (const auto& test : cases) {
        EXPECT_EQ(VdioBingoBoard::CalledColor(test.number), test.color) << test.number;
        EXPECT_EQ(VdioBingoBoard::CellOf(test.number), test.number - 1);
    }
}

TEST(VdioBingoBoard, ANumberOffTheBoardHasNoColourAndIsLogged) {
    engine::testing::LogCapture log;
    for (int number : {0, 76, -3}) {
        // 0 and 76 are the nearest misses on either side of 1..75. The result is empty rather than
        // some default colour, so callers must test it before use.
        EXPECT_FALSE(VdioBingoBoard::CalledColor(number).has_value()) << number;
    }
    EXPECT_NE(log.Text().find("Number 76 is not on the call board"), std::string::npos);
}

// The board's place and the rocket button through a round: a slide before the run-out shows no
// rocket, the run-out sets the board aside with the rocket, bought balls bring it back.
TEST(VdioBingoBoard, TheRocketShowsOnlyWhileTheBoardIsAsideAfterTheRunOut) {
    VdioBingoBoard board;
    // Two facts explain the table: whether the board is aside, and whether the list has run out.
    // The rocket needs both. A click flips only the first, a run-out sets both, and bought balls
    // clear both. In the last step the board is already aside when the list runs out, so the
    // run-out must put it aside rather than flip it.
    const struct {
        const char* step;
        void (VdioBingoBoard::*action)();
        bool shown;
        bool rocket;
    } steps[] = {
        {"slid aside during the calls", &VdioBingoBoard::OnClickPanelShowAndHidden, false, false},
        {"back again", &VdioBingoBoard::OnClickPanelShowAndHidden, true, false},
        {"the list runs out", &VdioBingoBoard::OnChangeNumberUseUp, false, true},
        {"the player brings it back", &VdioBingoBoard::OnClickPanelShowAndHidden, true, false},
        {"and sets it aside", &VdioBingoBoard::OnClickPanelShowAndHidden, false, true},
        {"balls are bought", &VdioBingoBoard::OnAddNumber, true, false},
        {"slid aside while the bought balls are called", &VdioBingoBoard::OnClickPanelShowAndHidden, false,
         false},
        {"they run out too", &VdioBingoBoard::OnChangeNumberUseUp, false, true},
    };
    EXPECT_TRUE(board.IsShown());
    EXPECT_FALSE(board.RocketShown());
    for (const auto& step : steps) {
        (board.*step.action)();
        EXPECT_EQ(board.IsShown(), step.shown) << step.step;
        EXPECT_EQ(board.RocketShown(), step.rocket) << step.step;
    }
}

TEST(VdioBingoBoard, OneOrTwoCardsCentreTheBoardAndItComesBackThere) {
    const Vector3 placed{300, 40, 0};
    const Vector3 centred{120, 40, 0};
    const struct {
        int cards;
        Vector3 home;
    } cases[] = {{1, centred}, {2, centred}, {4, placed}, {6, placed}};
    for (const auto& test : cases) {
        VdioBingoBoard board;
        // The card count picks the home: 1 or 2 cards take the centred place, 4 or 6 the placed
        // one.
        board.SetHome(placed, centred, test.cards);
        EXPECT_EQ(board.Target(2), test.home) << test.cards;
        board.OnChangeNumberUseUp();
        // Aside is 340 to the right of whichever home was picked, so a centred board goes from x
        // 120 to 460 and a placed one from 300 to 640.
        EXPECT_EQ(board.Target(2), (Vector3{test.home.x + 340, test.home.y, test.home.z})) << test.cards;
        board.OnAddNumber();
        EXPECT_EQ(board.Target(2), test.home) << test.cards;
    }
}

TEST(VdioBingoBoard, WithoutACentredPlaceTheBoardStaysWhereItIs) {
    engine::testing::LogCapture log;
    VdioBingoBoard board;
    // One card would normally ask for the centred place. With none given, the placed position is
    // kept and a message is logged, so the board still has a usable home.
    board.SetHome({300, 40, 0}, std::nullopt, 1);
    EXPECT_EQ(board.Home(), (Vector3{300, 40, 0}));
    EXPECT_NE(log.Text().find("no centred place"), std::string::npos);
}

} // namespace
