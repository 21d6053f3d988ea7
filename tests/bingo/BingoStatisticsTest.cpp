#include "bingo/ChiSquare.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/round/BallCaller.h"
#include "bingo/summary/BingoTimeSumaryCtrl.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace BingoTime;
using namespace bingo_tests;

namespace {

std::vector<int> DealColumn(int column) {
    return PlayerDataMannager::CreateNumbersForRange(15 * column + 1, 15 * column + 16, 5, true);
}

// Every column of many dealt cards holds five distinct numbers of its range, each as often.
TEST(BingoStatistics, CardColumnsAreDistinctAndUniform) {
    engine::Random::Default().Seed(2024);
    PlayerDataMannager::SpecailGuideUsedOnlyFirstUsed.reset();
    PlayerDataMannager::SpecailGuideUsedGobalBanUsed.reset();
    constexpr int cards = 3000;
    for (int column = 0; column < 5; ++column) {
        std::vector<double> counts(15, 0);
        for (int card = 0; card < cards; ++card) {
            const std::vector<int> numbers = DealColumn(column);
            ASSERT_EQ(numbers.size(), 5u);
            ASSERT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 5u) << "column " << column;
            for (int n : numbers) {
                ASSERT_GE(n, 15 * column + 1);
                ASSERT_LE(n, 15 * column + 15);
                ++counts[static_cast<std::size_t>(n - 15 * column - 1)];
            }
        }
        EXPECT_LT(ChiSquare(counts, Uniform(15, cards * 5.0)), ChiSquare99(14)) << "column " << column;
    }
}

// The first row of a column takes each number of the range as often: the order is shuffled too.
TEST(BingoStatistics, TheOrderWithinAColumnIsUniform) {
    engine::Random::Default().Seed(77);
    std::vector<double> firsts(15, 0);
    constexpr int cards = 6000;
    for (int card = 0; card < cards; ++card) {
        ++firsts[static_cast<std::size_t>(DealColumn(2).front() - 31)];
    }
    EXPECT_LT(ChiSquare(firsts, Uniform(15, cards)), ChiSquare99(14));
}

// With nothing on the cards to favour, a pass calls 75 distinct balls, each one callable, the
// first of them uniform.
TEST(BingoStatistics, APassCallsEveryBallOnceAndUniformly) {
    engine::Random::Default().Seed(11);
    std::vector<double> firsts(75, 0);
    constexpr int rounds = 7500;
    for (int round = 0; round < rounds; ++round) {
        BallCaller caller;
        BallDrawInput input;
        input.poolDiamondCount = 1;
        std::set<int> called;
        for (int call = 0; call < 75; ++call) {
            const int ball = caller.GetNextNumber(input, engine::Random::Default());
            ASSERT_TRUE(called.insert(ball).second) << "ball " << ball << " called twice";
            if (call == 0) {
                ++firsts[static_cast<std::size_t>(ball - 1)];
            }
        }
        ASSERT_EQ(*called.begin(), 1);
        ASSERT_EQ(*called.rbegin(), 75);
    }
    EXPECT_LT(ChiSquare(firsts, Uniform(75, rounds)), ChiSquare99(74));
}

// Cards holding real card numbers: no ball comes twice in a pass, and after 75 the pool refills.
TEST(BingoStatistics, CardsNeverMakeABallComeTwiceInAPass) {
    engine::Random::Default().Seed(5);
    for (int round = 0; round < 300; ++round) {
        BallCaller caller;
        BallDrawInput input;
        for (int card = 0; card < 4; ++card) {
            std::vector<int> numbers;
            for (int column = 0; column < 5; ++column) {
                const auto dealt = DealColumn(column);
                numbers.insert(numbers.end(), dealt.begin(), dealt.end());
            }
            input.pendingByCard.push_back(numbers);
        }
        std::set<int> called;
        for (int call = 0; call < 75; ++call) {
            ASSERT_TRUE(called.insert(caller.GetNextNumber(input, engine::Random::Default())).second);
        }
        EXPECT_TRUE(caller.m_CanUseNumber.empty());
        EXPECT_NE(caller.GetNextNumber(input, engine::Random::Default()), -1) << "the pool refills";
    }
}

// Rule 2: on the step's call a ball comes from a card, chosen by floor(10 r) mod n, so with 4
// cards the weights are 3, 3, 2, 2 and with 6 cards 2, 2, 2, 2, 1, 1 (tenths).
TEST(BingoStatistics, CardBallsComeAtTheirCadenceWithTheCardWeights) {
    const struct {
        int cards;
        int step;
        std::vector<double> weights;
    } cases[] = {{2, 6, {0.5, 0.5}}, {4, 4, {0.3, 0.3, 0.2, 0.2}}, {6, 4, {0.2, 0.2, 0.2, 0.2, 0.1, 0.1}}};
    engine::Random::Default().Seed(99);
    for (const auto& c : cases) {
        std::vector<double> chosen(static_cast<std::size_t>(c.cards), 0);
        constexpr int rounds = 6000;
        for (int round = 0; round < rounds; ++round) {
            BallCaller caller;
            BallDrawInput input;
            input.poolDiamondCount = 1;
            // Card k holds only ball 70 - k, so the ball names its card.
            for (int k = 0; k < c.cards; ++k) {
                input.pendingByCard.push_back({70 - k});
            }
            // The counted calls before the step gave nothing from a card.
            caller.m_ChangeBallNumberCount = c.step - 1;
            const int ball = caller.GetNextNumber(input, engine::Random::Default());
            ASSERT_GE(ball, 70 - c.cards + 1) << c.cards << " cards: the step's ball is a card's";
            ++chosen[static_cast<std::size_t>(70 - ball)];
        }
        std::vector<double> expected;
        for (double w : c.weights) {
            expected.push_back(w * rounds);
        }
        EXPECT_LT(ChiSquare(chosen, expected), ChiSquare99(c.cards - 1)) << c.cards << " cards";
    }
}

TEST(BingoStatistics, BoxCreditsAreUniformFrom300To799) {
    engine::Random random(31);
    constexpr int boxes = 200000;
    std::vector<double> counts(500, 0);
    for (int credit : BingoTimeSumaryCtrl::DrawBoxCredits(boxes, random)) {
        ASSERT_GE(credit, 300);
        ASSERT_LE(credit, 799);
        ++counts[static_cast<std::size_t>(credit - 300)];
    }
    EXPECT_LT(ChiSquare(counts, Uniform(500, boxes)), ChiSquare99(499));
}

} // namespace

namespace {

// Balls in flight are held back: with one free ball left it is the one called, found without
// endless redraws; with every ball in flight nothing is called and the pool stays.
TEST(BingoBallsInFlight, AreNeverCalledAndTheRedrawIsBounded) {
    engine::Random random(3);
    BingoTime::BallCaller caller;
    BingoTime::BallDrawInput input;
    input.poolDiamondCount = 1;
    for (int n = 1; n <= 75; ++n) {
        if (n != 40) {
            input.inFlight.push_back(n);
        }
    }
    EXPECT_EQ(caller.GetNextNumber(input, random), 40);
    input.inFlight.push_back(40);
    const auto pool = caller.m_CanUseNumber;
    EXPECT_EQ(caller.GetNextNumber(input, random), -1);
    EXPECT_EQ(caller.m_CanUseNumber, pool);
}

} // namespace
