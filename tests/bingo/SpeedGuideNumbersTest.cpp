// The numbers the first speed round's tutorial reserves, and the cards dealt around them.
#include "bingo/ChiSquare.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace BingoTime;
using namespace bingo_tests;

namespace {

constexpr int first = BingoGameUiCtrl::guideFirstNumber;
constexpr int range = BingoGameUiCtrl::guideLastNumber - first + 1;

struct Reserved {
    Reserved() {
        const BingoGameUiCtrl::GuideNumbers numbers =
            BingoGameUiCtrl::DrawGuideNumbers(engine::Random::Default());
        five = numbers.firstCard;
        banned = numbers.banned;
        PlayerDataMannager::SpecailGuideUsedOnlyFirstUsed = five;
        PlayerDataMannager::SpecailGuideUsedGobalBanUsed = std::vector<int>{banned};
    }
    ~Reserved() {
        PlayerDataMannager::SpecailGuideUsedOnlyFirstUsed.reset();
        PlayerDataMannager::SpecailGuideUsedGobalBanUsed.reset();
    }
    Reserved(const Reserved&) = delete;
    Reserved& operator=(const Reserved&) = delete;

    std::vector<int> five;
    int banned = -1;
};

// A card's 25 numbers, column after column, as the card panel deals them.
std::vector<int> DealCard() {
    std::vector<int> card;
    for (int column = 0; column < 5; ++column) {
        for (int n : PlayerDataMannager::CreateNumbersForRange(15 * column + 1, 15 * column + 16, 5, true)) {
            card.push_back(n);
        }
    }
    return card;
}

// The five are distinct, ascending and each number of the N range as likely; the banned ball is
// a sixth number of the range, as uniform.
TEST(SpeedGuideNumbers, TheFiveAndTheBannedBallAreDistinctAndUniform) {
    engine::Random::Default().Seed(4113);
    constexpr int draws = 6000;
    std::vector<double> fiveCounts(range, 0);
    std::vector<double> bannedCounts(range, 0);
    for (int draw = 0; draw < draws; ++draw) {
        const auto numbers = BingoGameUiCtrl::DrawGuideNumbers(engine::Random::Default());
        ASSERT_EQ(numbers.firstCard.size(), 5U);
        ASSERT_TRUE(std::ranges::is_sorted(numbers.firstCard));
        ASSERT_EQ(std::set<int>(numbers.firstCard.begin(), numbers.firstCard.end()).size(), 5U);
        ASSERT_EQ(std::ranges::count(numbers.firstCard, numbers.banned), 0);
        for (int n : numbers.firstCard) {
            ASSERT_GE(n, first);
            ASSERT_LT(n, first + range);
            ++fiveCounts[static_cast<std::size_t>(n - first)];
        }
        ASSERT_GE(numbers.banned, first);
        ASSERT_LT(numbers.banned, first + range);
        ++bannedCounts[static_cast<std::size_t>(numbers.banned - first)];
    }
    EXPECT_LT(ChiSquare(fiveCounts, Uniform(range, draws * 5.0)), ChiSquare99(range - 1));
    EXPECT_LT(ChiSquare(bannedCounts, Uniform(range, draws)), ChiSquare99(range - 1));
}

// Over many seeds of a six-card tutorial round: the banned ball is on no card, and the five on
// no card but the first, and there only in its N column.
TEST(SpeedGuideNumbers, TheReservedNumbersStayOffEveryOtherCard) {
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        engine::Random::Default().Seed(seed);
        const Reserved reserved;
        for (int card = 1; card <= 6; ++card) {
            const std::vector<int> numbers = DealCard();
            ASSERT_EQ(numbers.size(), 25U);
            for (std::size_t cell = 0; cell < numbers.size(); ++cell) {
                const int n = numbers[cell];
                ASSERT_NE(n, reserved.banned) << "seed " << seed << " card " << card;
                const bool firstCardN = card == 1 && cell >= 10 && cell < 15;
                if (!firstCardN) {
                    ASSERT_EQ(std::ranges::count(reserved.five, n), 0)
                        << "seed " << seed << " card " << card << " cell " << cell;
                }
            }
        }
    }
}

// The first card's N column takes the five before any other number: whichever numbers it
// shows, none is banned and all five lie in the N range.
TEST(SpeedGuideNumbers, TheFirstCardsMiddleColumnIsDealtFromTheFive) {
    engine::Random::Default().Seed(99);
    for (int round = 0; round < 300; ++round) {
        const Reserved reserved;
        const std::vector<int> card = DealCard();
        const std::vector<int> column(card.begin() + 10, card.begin() + 15);
        ASSERT_EQ(std::set<int>(column.begin(), column.end()).size(), 5U);
        for (int n : column) {
            ASSERT_NE(n, reserved.banned);
            const bool reservedNumber = std::ranges::count(reserved.five, n) == 1;
            ASSERT_TRUE(reservedNumber || n > reserved.five.back()) << n;
        }
    }
}

} // namespace
