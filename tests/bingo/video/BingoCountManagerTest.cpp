/*
 * Checks how many cards of a round win and how many lines they bring, worked out from two stored
 * counters: cards dealt and cards won. Random numbers reach the code through the hook set by
 * SetDraw, which the tests feed from a script for exact outcomes or from a seeded generator for
 * long runs. Each round updates the counters, so its result shapes the next one; tests that need a
 * known start store both counters first.
 */
#include "bingo/video/BingoCountManager.h"
#include "app/data/PrefsKeys.h"
#include "bingo/ChiSquare.h"
#include "engine/random/Random.h"
#include "engine/store/Prefs.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>

using namespace BingoTime;
using namespace bingo_tests;

namespace {

// Draws answered from a script; a test fails when the script runs dry or a draw is out of range.
class ScriptedDraws final {
public:
    explicit ScriptedDraws(std::deque<int> answers) : answers(std::move(answers)) {
        BingoCountManager::SetDraw([this](int bound) { return Next(bound); });
    }
    // The hook holds this object's address, so a copy would not be the one that answers the draws.
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;
    // An empty function takes the hook out before the object it points to is gone.
    ~ScriptedDraws() { BingoCountManager::SetDraw({}); }

    std::vector<int> bounds;
    // True once the whole script is consumed; it catches a draw that was expected but not asked
    // for, while Next catches one too many.
    bool Used() const { return answers.empty(); }

private:
    int Next(int bound) {
        bounds.push_back(bound);
        if (answers.empty()) {
            ADD_FAILURE() << "an unexpected draw below " << bound;
            // The highest answer in range lets the code under test run on after the failure; for a
            // percent draw it is 99, a miss.
            return bound - 1;
        }
        const int answer = answers.front();
        answers.pop_front();
        EXPECT_LT(answer, bound);
        return answer;
    }

    std::deque<int> answers;
};

// Draws from a seeded generator, for the long runs.
class SeededDraws final {
public:
    explicit SeededDraws(std::uint64_t seed) : random(seed) {
        BingoCountManager::SetDraw([this](int bound) { return random.Range(0, bound); });
    }
    SeededDraws(const SeededDraws&) = delete;
    SeededDraws& operator=(const SeededDraws&) = delete;
    ~SeededDraws() { BingoCountManager::SetDraw({}); }

private:
    engine::Random random;
};

class BingoCounts : public ::testing::Test {
protected:
    static void Store(int total, int rewarded) {
        BingoCountManager::playTotalCardCount(total);
        BingoCountManager::playRewardCardCount(rewarded);
    }

    ScopedPrefsStore store;
};

// Stored counters and a round's draws (positions and percent draws, in the order asked), and
// the winners and counters that follow.
struct SelectionCase {
    const char* name;
    int total;
    int rewarded;
    int cards;
    // A position counts among the cards not yet chosen, so it is not always the card's own number.
    std::deque<int> draws;
    std::vector<int> winners;
    int totalAfter;
    int rewardedAfter;
};

TEST_F(BingoCounts, WinnersFollowTheOwedShare) {
    // Owed is a quarter of all cards, this round's included, less the winners so far: (36 + 6) / 4
    // - 2 = 8.5. There the positions 5, 0, 3, 0, 1, 0 pick 5 from 0..5, 0 from 0..4, 4 from 1..4,
    // then 1, 3 and 2. Winners stay in the order drawn.
    const SelectionCase cases[] = {
        {"fresh, 4 cards: only the 1 % chance, missed", 0, 0, 4, {1}, {}, 4, 0},
        {"fresh, 4 cards: only the 1 % chance, hit", 0, 0, 4, {0, 2}, {2}, 4, 1},
        {"two owed: one certain winner, then the chance", 4, 0, 4, {3, 57}, {3}, 8, 1},
        {"two owed: the chance hits a second", 4, 0, 4, {0, 0, 1}, {0, 2}, 8, 2},
        {"8.5 owed on 6 cards: all win", 36, 2, 6, {5, 0, 3, 0, 1, 0}, {5, 0, 4, 1, 3, 2}, 42, 8},
        {"more won than owed: the chance only", 0, 3, 4, {0, 1}, {1}, 4, 4},
        {"more won than owed: the chance missed", 0, 3, 4, {50}, {}, 4, 3},
        {"nothing owed: no draw at all", 0, 1, 4, {}, {}, 4, 1},
        {"the first of two winners past the limit resets both", 240008, 60000, 2, {1, 0}, {1, 0}, 2, 1},
    };
    for (const SelectionCase& test : cases) {
        Store(test.total, test.rewarded);
        ScriptedDraws draws(test.draws);
        EXPECT_EQ(BingoCountManager::DoCompute_ModeStep(test.cards), test.winners) << test.name;
        EXPECT_TRUE(draws.Used()) << test.name;
        EXPECT_EQ(BingoCountManager::playTotalCardCount(), test.totalAfter) << test.name;
        EXPECT_EQ(BingoCountManager::playRewardCardCount(), test.rewardedAfter) << test.name;
    }
}

TEST_F(BingoCounts, DrawsAskForAPositionAmongTheCardsLeftAndAPercent) {
    Store(36, 2);
    ScriptedDraws draws({0, 0, 0, 0, 0, 0});
    BingoCountManager::SelectCardWithBingo(6);
    // With 8.5 owed each of the six cards is certain to win, so no percent is asked and the bound
    // shrinks with the cards left.
    EXPECT_EQ(draws.bounds, (std::vector<int>{6, 5, 4, 3, 2, 1}));
    Store(0, 0);
    // This script replaces the first one in the hook. One card is owed, so the percent comes
    // first, and its 0 is a hit that leads to a position draw.
    ScriptedDraws chance({0, 0});
    BingoCountManager::SelectCardWithBingo(4);
    EXPECT_EQ(chance.bounds, (std::vector<int>{100, 4}));
}

TEST_F(BingoCounts, NoCardsMeanNoWinnersNoTargetAndNothingStored) {
    ScriptedDraws draws({});
    for (int cards : {0, -3}) {
        EXPECT_TRUE(BingoCountManager::DoCompute_ModeStep(cards).empty());
        EXPECT_EQ(BingoCountManager::GetBingoCount(cards), 0);
    }
    // The keys must not exist at all: even writing a zero would fail here.
    EXPECT_FALSE(PrefsKeys::playTotalCardCountKey.Exists());
    EXPECT_FALSE(PrefsKeys::playRewardCardCountKey.Exists());
}

TEST_F(BingoCounts, AWinnerTakesLinesByTheTable) {
    const struct {
        int percent;
        int lines;
    } cases[] = {{0, 4}, {1, 4}, {2, 3}, {4, 3}, {5, 2}, {19, 2}, {20, 1}, {73, 1}, {74, 0}, {99, 0}};
    // The rows sit on the edges of the bands, so a bound moved by one shows up. A winner may still
    // get no line, from 74 on.
    for (const auto& test : cases) {
        EXPECT_EQ(BingoCountManager::LinesForPercent(test.percent), test.lines) << test.percent;
    }
}

// Lines are drawn card by card in card order, only for the winners.
TEST_F(BingoCounts, TheTargetSumsTheWinnersLines) {
    Store(4, 0);
    // One certain winner (card 2), the chance missed, then card 2's lines: 3.
    ScriptedDraws draws({2, 40, 3});
    EXPECT_EQ(BingoCountManager::GetBingoCount(4), 3);
    EXPECT_TRUE(draws.Used());
    Store(36, 2);
    ScriptedDraws all({0, 0, 0, 0, 0, 0, /* lines of cards 0..5 */ 0, 2, 5, 20, 74, 99});
    // The percents 0, 2, 5, 20, 74 and 99 give 4, 3, 2, 1, 0 and 0 lines.
    EXPECT_EQ(BingoCountManager::GetBingoCount(6), 4 + 3 + 2 + 1);
}

TEST_F(BingoCounts, NegativeStoredCountersReadAsZeroWithALogLine) {
    Store(-40, -1);
    engine::testing::LogCapture log;
    EXPECT_EQ(BingoCountManager::playTotalCardCount(), 0);
    EXPECT_EQ(BingoCountManager::playRewardCardCount(), 0);
    EXPECT_NE(log.Text().find("cards dealt reads -40"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("winning cards reads -1"), std::string::npos) << log.Text();
    ScriptedDraws draws({99});
    BingoCountManager::DoCompute_ModeStep(4);
    // The round adds its 4 cards to the zero that was read, not to the stored -40, which would
    // leave -36.
    EXPECT_EQ(BingoCountManager::playTotalCardCount(), 4);
}

TEST_F(BingoCounts, AHugeStoredTotalSaturatesInsteadOfOverflowing) {
    Store(std::numeric_limits<int>::max() - 1, 60000);
    ScriptedDraws draws({0, 0});
    BingoCountManager::DoCompute_ModeStep(2);
    // The first winner passed the limit and reset both counters.
    EXPECT_EQ(BingoCountManager::playTotalCardCount(), 2);
    EXPECT_EQ(BingoCountManager::playRewardCardCount(), 1);
    // So many winners are stored that nothing is owed, and the 99 misses the chance. With no
    // winner there is no reset, and the total plus 6 has to stop at the largest int.
    Store(std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max() - 1000);
    ScriptedDraws chance({99});
    BingoCountManager::DoCompute_ModeStep(6);
    EXPECT_EQ(BingoCountManager::playTotalCardCount(), std::numeric_limits<int>::max());
}

// Over many rounds at each card count a quarter of the dealt cards win, the winners never
// drift more than a round's cards from that share, and both counters stay in range.
TEST_F(BingoCounts, AQuarterOfTheCardsWinOverALongRun) {
    SeededDraws draws(2718);
    for (int cards : {1, 2, 4, 6}) {
        // Each card count starts from empty counters, so the share at the end is its own.
        BingoCountManager::ClearData();
        for (int round = 0; round < 20000; ++round) {
            BingoCountManager::GetBingoCount(cards);
            const int total = BingoCountManager::playTotalCardCount();
            const int rewarded = BingoCountManager::playRewardCardCount();
            ASSERT_GE(rewarded, 0);
            ASSERT_LE(rewarded, BingoCountManager::maxRewardCardCount);
            ASSERT_LE(std::abs(rewarded - 0.25 * total), cards + 1.0) << "round " << round;
        }
        const double share = static_cast<double>(BingoCountManager::playRewardCardCount()) /
                             BingoCountManager::playTotalCardCount();
        EXPECT_NEAR(share, BingoCountManager::expectReplay, 0.002) << cards << " cards";
    }
}

TEST_F(BingoCounts, TheCountersStartAgainPastTheLimit) {
    SeededDraws draws(5);
    Store(239990, 59998);
    for (int round = 0; round < 10; ++round) {
        BingoCountManager::GetBingoCount(6);
    }
    // Ten rounds deal 60 cards, bringing the total to 240050, a quarter of which is 60012.5; the
    // winners therefore pass the limit on the way. What is left counts only from the reset on.
    EXPECT_LT(BingoCountManager::playTotalCardCount(), 100);
    EXPECT_LT(BingoCountManager::playRewardCardCount(), 30);
}

// A winner's lines follow the table's chances, and the one certain winner of a round is each
// card equally often.
TEST_F(BingoCounts, LinesAndWinnersFollowTheirOdds) {
    SeededDraws draws(1234);
    constexpr int rounds = 30000;
    std::vector<double> lines(5, 0);
    std::vector<double> firstWinner(6, 0);
    for (int round = 0; round < rounds; ++round) {
        // Two owed on one card: it wins for sure.
        Store(7, 0);
        // The count of lines, 0 to 4, is the index. Both counters are stored again before each
        // call because the call itself moves them.
        ++lines[static_cast<std::size_t>(BingoCountManager::GetBingoCount(1))];
        // 1.5 owed on six cards: one certain winner.
        Store(0, 0);
        const std::vector<int> winners = BingoCountManager::SelectCardWithBingo(6);
        ASSERT_FALSE(winners.empty());
        // Only the first winner is counted, since the chance may add a second.
        ++firstWinner[static_cast<std::size_t>(winners.front())];
    }
    // Indexed by lines, from the bands of the percent table: 74 to 99 is 26 of 100 for none, 20 to
    // 73 is 54 for one, then 15, 3 and 2.
    const std::vector<double> chances{0.26, 0.54, 0.15, 0.03, 0.02};
    std::vector<double> expected;
    for (double chance : chances) {
        expected.push_back(chance * rounds);
    }
    EXPECT_LT(ChiSquare(lines, expected), ChiSquare99(4));
    EXPECT_LT(ChiSquare(firstWinner, Uniform(6, rounds)), ChiSquare99(5));
}

} // namespace
