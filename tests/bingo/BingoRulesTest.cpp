/*
 * Checks the rules of a bingo card, its round, the bet screen and the summary as plain values
 * passed to static functions, without building an engine or a store. TimeWarnings is the
 * exception: it is an object that remembers earlier steps, so its test feeds it clock values in
 * order. A card is 5 by 5 cells held as 25 flags, and the order of the line list matters beyond
 * its own test, because the rocket answers with an index into that list and settles ties by it.
 */
#include "app/sound/SoundType.h"
#include "bingo/bet/BingYaZhuaCtrl.h"
#include "bingo/card/BingoGirdNode.h"
#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/card/BingoTimeGird.h"
#include "bingo/grid/SwinpCard.h"
#include "bingo/round/BingoToolUiCtrl.h"
#include "bingo/round/TimeWarnings.h"
#include "bingo/summary/BingoTimeSumaryCtrl.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace BingoTime;

namespace {

using Line = BingoTimeGird::Line;

TEST(BingoLines, CellsAreNumberedColumnByColumnFromTheBottom) {
    // The index is column * 5 + row, with row 0 at the bottom: column 2, row 2 gives 12, the
    // centre.
    EXPECT_EQ(BingoTimeGird::Index(2, 2), 12);
    EXPECT_EQ(BingoTimeGird::Index(0, 4), 4);
    EXPECT_EQ(BingoTimeGird::Index(4, 0), 20);
    EXPECT_EQ(BingoTimeGird::Index(4, 4), 24);
}

TEST(BingoLines, ThirteenLinesInTheirOrderWithTheCornersAsOne) {
    const auto& lines = BingoTimeGird::Lines();
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], (Line{0, 4, 20, 24}));
    EXPECT_EQ(lines[1], (Line{4, 8, 12, 16, 20}));
    EXPECT_EQ(lines[2], (Line{0, 6, 12, 18, 24}));
    EXPECT_EQ(lines[3], (Line{0, 1, 2, 3, 4}));
    EXPECT_EQ(lines[4], (Line{0, 5, 10, 15, 20}));
    EXPECT_EQ(lines[7], (Line{10, 11, 12, 13, 14}));
    EXPECT_EQ(lines[8], (Line{2, 7, 12, 17, 22}));
    EXPECT_EQ(lines[11], (Line{20, 21, 22, 23, 24}));
    EXPECT_EQ(lines[12], (Line{4, 9, 14, 19, 24}));
}

// A card with just the listed cells daubed. Cells must be 0 to 24, as the array is indexed without
// a range check.
std::array<bool, 25> Daubed(std::initializer_list<int> cells) {
    std::array<bool, 25> daubed{};
    for (int cell : cells) {
        daubed[static_cast<std::size_t>(cell)] = true;
    }
    return daubed;
}

// The reverse, for nearly full cards: the listed cells stay open. The same range applies.
std::array<bool, 25> AllBut(std::initializer_list<int> open) {
    std::array<bool, 25> daubed{};
    daubed.fill(true);
    for (int cell : open) {
        daubed[static_cast<std::size_t>(cell)] = false;
    }
    return daubed;
}

// The rocket takes the open line whose open cells are shared least with other open lines.
TEST(BingoRocket, ChoosesTheCheapestOpenLineFirstOnTies) {
    // An open cell costs the number of open lines through it, and a line costs the sum over its
    // open cells. On a fresh card column 1 has cells 5, 7 and 9 on two lines each and 6 and 8 on a
    // diagonal as well: 2 + 3 + 2 + 3 + 2 = 12. Column 0 costs 14, since each of its two corner
    // cells lies on four lines.
    const struct {
        const char* what;
        std::array<bool, 25> daubed;
        int line;
    } cases[] = {
        {"a fresh card: column 1 (sum 12) is the first of the cheapest", Daubed({}), 5},
        {"the centre daubed: column 2 costs 8", Daubed({12}), 7},
        {"corners done: column 0 costs 6, the first of four such lines", Daubed({0, 4, 20, 24}), 3},
        {"one cell left: the first line through it", AllBut({7}), 5},
        {"a blackout: nothing", AllBut({}), -1},
    };
    for (const auto& c : cases) {
        // A finished line has no open cell and would sum to 0, cheaper than any open one, so it
        // has to be left out: with the corners done the answer is 3, not 0.
        EXPECT_EQ(BingoTimeGamePanelCtrl::RocketLine(c.daubed), c.line) << c.what;
    }
}

TEST(BingoRoundTotal, CountsUpToFourThenThirteenForABlackoutElseFour) {
    // The count includes the bonus bingos, and a blackout needs 13 without them: 14 with 1 bonus
    // leaves 13 and pays 13, while 13 with 1 bonus leaves 12 and is capped at 4.
    const struct {
        int count, bonus, total;
    } cases[] = {{0, 0, 0}, {3, 0, 3}, {4, 1, 4}, {7, 0, 4}, {13, 0, 13}, {14, 1, 13}, {13, 1, 4}, {5, 5, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(BingoTimeGamePanelCtrl::RoundTotal(c.count, c.bonus), c.total) << c.count << "/" << c.bonus;
    }
}

// The tip, the HUD effect and the sound digit of a new bingo count.
TEST(BingoTips, NewCountsShowTheirTipEffectAndSound) {
    const struct {
        const char* what;
        // As in RoundTotal, the count includes the bonus.
        int count, bonus;
        // Tells the two rows with a count of 5 apart: coming from 3 there is a tip and an effect,
        // coming from 4 there is neither.
        bool fromBelowFour;
        // No tip is -1 and no effect is 0, but digit 0 is a real value, the blackout's sound.
        int tip, effect, digit;
    } cases[] = {
        {"first bingo", 1, 0, true, 1, 1, 1},
        {"fourth bingo", 4, 0, true, 4, 4, 4},
        {"a jump from 3 to 5: the big effect", 5, 0, true, 4, 5, 4},
        {"a fifth from 4: no tip, no effect, digit 1", 5, 0, false, -1, 0, 1},
        {"13 lines: the blackout sound", 13, 0, false, -1, 0, 0},
        {"12 lines and a Bingo item is no blackout", 13, 1, false, -1, 0, 1},
    };
    for (const auto& c : cases) {
        const auto plan = BingoTimeGamePanelCtrl::PlanBingoEffect(c.count, c.bonus, c.fromBelowFour);
        EXPECT_EQ(plan.tip, c.tip) << c.what;
        EXPECT_EQ(plan.hudEffect, c.effect) << c.what;
        EXPECT_EQ(plan.soundDigit, c.digit) << c.what;
    }
}

TEST(BingoSounds, EachItemHasItsDaubSound) {
    // Diamond and ZhuanShi share one sound. Bingo and AutoSelect2 give an empty name, unlike None,
    // which has the plain daub sound.
    const struct {
        ItemType item;
        std::string_view sound;
    } cases[] = {{ItemType::None, SoundType::daub},
                 {ItemType::Coin, SoundType::daub_coin},
                 {ItemType::Xp, SoundType::daub_xp},
                 {ItemType::Diamond, SoundType::daub_events},
                 {ItemType::ZhuanShi, SoundType::daub_events},
                 {ItemType::AddTime, SoundType::add_time},
                 {ItemType::Box, SoundType::daub_chest},
                 {ItemType::Bingo, {}},
                 {ItemType::AutoSelect2, {}}};
    for (const auto& c : cases) {
        EXPECT_EQ(BingoGirdNode::DaubSound(c.item), c.sound) << static_cast<int>(c.item);
    }
}

TEST(BingoClock, ShowsMinutesWithALeadingZeroAndTwoDigitSeconds) {
    // The leading zero is fixed text and not padding to two digits, so ten minutes read "010:00".
    // A negative time reads as zero.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{75, "01:15"}, {9, "00:09"}, {0, "00:00"}, {600, "010:00"}, {70, "01:10"}, {-3, "00:00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(BingoToolUiCtrl::TimeText(c.seconds), c.text) << c.seconds;
    }
}

TEST(BingoBalls, TakeTheirColumnsColour) {
    // Each colour spans fifteen numbers, and the rows sit on both sides of each border: 15 is the
    // last red, 16 the first blue.
    const struct {
        int number;
        BallColor color;
    } cases[] = {{15, BallColor::BallRed},    {16, BallColor::BallBlue},   {30, BallColor::BallBlue},
                 {31, BallColor::BallPurple}, {45, BallColor::BallPurple}, {46, BallColor::BallYellow},
                 {60, BallColor::BallYellow}, {61, BallColor::BallGreen},  {75, BallColor::BallGreen}};
    for (const auto& c : cases) {
        EXPECT_EQ(BingoToolUiCtrl::GetBallColor(c.number), c.color) << c.number;
    }
}

using Command = TimeWarnings::Command;
using Action = TimeWarnings::Action;

TEST(BingoWarnings, PlayOnceUnderFifteenAndLoopUnderTenAndFive) {
    // One object takes all the steps, since each answer depends on what was already played or is
    // still looping.
    TimeWarnings warnings;
    EXPECT_TRUE(warnings.Step(20).empty());
    EXPECT_EQ(warnings.Step(14.9), (std::vector<Command>{{Action::PlayOnce, SoundType::last15}}));
    EXPECT_EQ(warnings.Step(9.9), (std::vector<Command>{{Action::StartLoop, SoundType::last10_1}}));
    // Still under ten with the loop running, so there is nothing to start again.
    EXPECT_TRUE(warnings.Step(9.0).empty());
    EXPECT_EQ(warnings.Step(4.9), (std::vector<Command>{{Action::StopLoop, SoundType::last10_1},
                                                        {Action::StartLoop, SoundType::last10_2}}));
    // Time added lifts the clock: the loops stop and re-arm; the 15-second warning does not.
    EXPECT_EQ(warnings.Step(16), (std::vector<Command>{{Action::StopLoop, SoundType::last10_1},
                                                       {Action::StopLoop, SoundType::last10_2}}));
    // The clock passes below fifteen a second time here, yet only the loop is started.
    EXPECT_EQ(warnings.Step(9.5), (std::vector<Command>{{Action::StartLoop, SoundType::last10_1}}));
    // A jump from 9.5 to 0.05 passes the five-second mark and reaches the end in one step. Just
    // the last command is checked: the loop must not be left running.
    const auto atEnd = warnings.Step(0.05);
    EXPECT_EQ(atEnd.back(), (Command{Action::StopLoop, SoundType::last10_2}));
}

// A tap moves less than the screen width over 100 (whole pixels) between press and release.
TEST(BingoTaps, ToleranceFollowsTheScreenWidth) {
    using Grid = SuperGird<BingoGirdNode>;
    EXPECT_EQ(Grid::TapTolerance(1080), 10);
    EXPECT_EQ(Grid::TapTolerance(999), 9);
    EXPECT_EQ(Grid::TapTolerance(1334), 13);
    EXPECT_TRUE(Grid::IsTap({0, 0, 1}, {9.9f, 0, 1}, 10));
    // The distance is the straight line, sqrt(36 + 64) = 10, although neither axis alone reaches
    // the tolerance. The limit itself no longer counts as a tap.
    EXPECT_FALSE(Grid::IsTap({0, 0, 1}, {6, 8, 1}, 10));
    EXPECT_FALSE(Grid::IsTap({0, 0, 1}, {10, 0, 1}, 10));
}

TEST(BingoTaps, ALatticePointTakesTapsWithinThirtyPercent) {
    using Grid = SuperGird<BingoGirdNode>;
    const Vector3 start{100, 100, 1};
    const Vector3 miss{30, 30, 0};
    // The points lie at 100, 200, 300 and so on, and a tap may miss by 30. 229 is 29 past the
    // point at 200, and 271 is 29 short of the one at 300.
    const auto at = [&](float x, float y) { return Grid::NearestPoint(start, 100, 100, 5, 5, miss, x, y); };
    EXPECT_EQ(at(229, 100), (std::pair{1, 0})) << "29 % right of point 1";
    EXPECT_EQ(at(271, 100), (std::pair{2, 0})) << "71 % right: the next point";
    EXPECT_FALSE(at(250, 100)) << "halfway is no point";
    EXPECT_FALSE(at(50, 100)) << "beyond the miss range";
}

TEST(BingoTaps, ACellTakesTapsOverItsHalfOpenSquare) {
    // Here start is the grid's lower left corner, so five cells of 94 span 0 to 470. 235 / 94 =
    // 2.5 rounds down to cell 2, while 470 / 94 = 5 is already past the last cell.
    const Vector3 start{0, 0, 1};
    EXPECT_EQ(BingoTimeGird::CellAt(start, 94, 94, 0, 0), (std::pair{0, 0}));
    EXPECT_EQ(BingoTimeGird::CellAt(start, 94, 94, 93.9f, 470 - 0.1f), (std::pair{0, 4}));
    EXPECT_EQ(BingoTimeGird::CellAt(start, 94, 94, 235, 235), (std::pair{2, 2}));
    EXPECT_FALSE(BingoTimeGird::CellAt(start, 94, 94, 470, 10)) << "the right border";
    EXPECT_FALSE(BingoTimeGird::CellAt(start, 94, 94, 10, 470)) << "the top border";
    // -1 / 94 cut to a whole number would be 0, so a tap left of the grid has to be refused or
    // column 0 would take it.
    EXPECT_FALSE(BingoTimeGird::CellAt(start, 94, 94, -1, 10));
}

TEST(BingoSwipe, AtLeast150PixelsUpOrDown) {
    // The limit itself counts: 250 - 100 = 150 is a swipe up, 149 is none, and a fall of 150 gives
    // -1.
    EXPECT_EQ(SwinpCard::Direction(100, 250, 150), 1);
    EXPECT_EQ(SwinpCard::Direction(100, 249, 150), 0);
    EXPECT_EQ(SwinpCard::Direction(300, 150, 150), -1);
}

TEST(BingoBet, TheDefaultBetIsTheRememberedStepElseTheLevelNearestAFortiethOfTheGems) {
    const std::vector<int> levels{10, 20, 50, 100};
    // The remembered value is an index into the levels: 2 gives 50 even without gems, and 7 is
    // past the end, so the gems decide. 1000 / 40 = 25 lies 5 from 20 and 25 from 50; 15 lies
    // halfway between 10 and 20, and the earlier level wins.
    const struct {
        int remembered, gems, bet;
    } cases[] = {{-1, 1000, 20}, {-1, 600, 10}, {-1, 0, 10}, {2, 0, 50}, {-1, 40000, 100}, {7, 1000, 20}};
    for (const auto& c : cases) {
        EXPECT_EQ(BingYaZhuaCtrl::DefaultBet(levels, c.remembered, c.gems), c.bet)
            << c.remembered << "/" << c.gems;
    }
    // Without levels the bet is 0, which StartRefusal turns down.
    EXPECT_EQ(BingYaZhuaCtrl::DefaultBet({}, -1, 1000), 0);
}

TEST(BingoBet, StartIsRefusedWithoutALevelOrPositiveBets) {
    // An empty text means that the round may start.
    EXPECT_TRUE(BingYaZhuaCtrl::StartRefusal(true, {1, 2, 5}, 2).empty());
    EXPECT_FALSE(BingYaZhuaCtrl::StartRefusal(false, {1, 2, 5}, 2).empty());
    EXPECT_FALSE(BingYaZhuaCtrl::StartRefusal(true, {}, 2).empty());
    // A single level that is not positive refuses the start, even though the chosen bet of 1 is
    // itself a valid level.
    EXPECT_FALSE(BingYaZhuaCtrl::StartRefusal(true, {1, 0, 5}, 1).empty());
    EXPECT_FALSE(BingYaZhuaCtrl::StartRefusal(true, {1, 2}, 0).empty());
}

TEST(BingoTexts, PayoutsAndSummaryCountsShortenLargeNumbers) {
    EXPECT_EQ(BingYaZhuaCtrl::FormatNumber(99999), "99,999");
    EXPECT_EQ(BingYaZhuaCtrl::FormatNumber(100000), "100.00k");
    // The summary shortens numbers far earlier than the payout rows, and it cuts fractions off:
    // 999.9 shows as 999, not as 1,000.
    EXPECT_EQ(BingoTimeSumaryCtrl::Format(2500), "2.50k");
    EXPECT_EQ(BingoTimeSumaryCtrl::Format(999.9), "999");
}

} // namespace
