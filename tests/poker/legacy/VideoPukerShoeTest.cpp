/*
 * Checks what the legacy shoe holds at a level, that cards leave it without repeats, how a preset
 * order goes ahead of the shuffle, and that first cards and double-up layouts are evenly spread.
 * The fixture swaps the manager's static random source for its own seeded generator, so runs
 * repeat and a shuffle can be replayed by copying the generator's state. A test configures its
 * level first, because the shoe's content depends on it, then draws with GetPuker, mostly after an
 * explicit ResetCanUsePuker.
 */
#include "poker/legacy/LegacyRulesFixture.h"
#include "poker/legacy/VideoPokerManager.h"
#include "poker/legacy/VideoPukerRewardManarger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

bool Holds(const std::vector<int>& codes, int code) {
    return std::ranges::find(codes, code) != codes.end();
}

class VideoPukerShoeTest : public LegacyRulesFixture {
protected:
    void SetUp() override {
        // The hook is static but captures this fixture, so TearDown has to clear it; left set, a
        // later call would reach a destroyed generator. A bound of 0 would wrap bound - 1 to the
        // largest 64-bit value, so the bound must be at least 1.
        VideoPukerRewardManarger::randomBelow = [this](std::uint64_t bound) {
            return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(random);
        };
    }
    void TearDown() override {
        VideoPukerRewardManarger::randomBelow = nullptr;
        LegacyRulesFixture::TearDown();
    }

    // Pearson's statistic of counts against equal expectation.
    static double ChiSquare(const std::vector<long>& counts) {
        double total = 0;
        for (const long count : counts) {
            total += static_cast<double>(count);
        }
        // Counts of 10, 20 and 30 expect 20 apiece and give 100/20 + 0 + 100/20 = 10. A category
        // that did not come up has no entry here and goes unnoticed, so callers assert the number
        // of counts first.
        const double expected = total / static_cast<double>(counts.size());
        double sum = 0;
        for (const long count : counts) {
            sum +=
                (static_cast<double>(count) - expected) * (static_cast<double>(count) - expected) / expected;
        }
        return sum;
    }

    std::mt19937_64 random{20240611};
};

TEST_F(VideoPukerShoeTest, TheShoeHoldsTheLevelsDeck) {
    struct Case {
        int level;
        size_t size;
        std::vector<int> wild;
        bool naturalTwos;
    };
    const Case cases[] = {{Natural, 52, {}, true},
                          {Deuces, 52, {161, 162, 163, 164}, false},
                          {Joker, 53, {152}, true},
                          {DeucesAndJoker, 53, {152, 161, 162, 163, 164}, false}};
    for (const auto& [level, size, wild, naturalTwos] : cases) {
        Configure(StandardLevels(), level);
        VideoPukerRewardManarger rules;
        rules.ResetCanUsePuker();
        // The set drops repeats, so the two size checks pass together only if the shoe holds the
        // right number of different codes.
        std::set<int> shoe(rules.canUsePukers.begin(), rules.canUsePukers.end());
        EXPECT_EQ(shoe.size(), size) << level;
        EXPECT_EQ(rules.canUsePukers.size(), size) << level;
        for (const int code : wild) {
            EXPECT_TRUE(shoe.contains(code)) << code;
        }
        EXPECT_EQ(shoe.contains(21) && shoe.contains(24), naturalTwos) << level;
        // The list is sorted in a copy because its order is not under test; the expected codes
        // above must therefore stand in ascending order.
        std::vector<int> sortedWild = rules.tingyongPukers;
        std::ranges::sort(sortedWild);
        EXPECT_EQ(sortedWild, wild);
    }
}

TEST_F(VideoPukerShoeTest, ARoundNeverDealsACodeTwice) {
    Configure(StandardLevels(), DeucesAndJoker);
    VideoPukerRewardManarger rules;
    rules.ResetCanUsePuker();
    std::set<int> dealt;
    // Nine hands drawing five each after a five-card deal: the most any screen deals in a round.
    for (int card = 0; card < 50; ++card) {
        EXPECT_TRUE(dealt.insert(rules.GetPuker(card)).second);
    }
    // The 53-card deck less the 50 cards drawn leaves 3.
    EXPECT_EQ(rules.canUsePukers.size(), 3U);
    for (const int code : dealt) {
        EXPECT_FALSE(Holds(rules.tingyongPukers, code)) << "a dealt wild code left the wild list";
    }
}

// A fixed deal comes off the shoe first, in its order; the rest of the shoe and the next fill
// are shuffled as in any game with the same generator.
TEST_F(VideoPukerShoeTest, AFixedDealIsDealtFirstOnceAndLeavesTheShuffleAlone) {
    Configure(StandardLevels(), Joker);
    const std::vector<int> fixed{11, 131, 152, 121, 111};
    VideoPukerRewardManarger rules;
    rules.nextDealOrder = fixed;
    VideoPukerRewardManarger plain;
    // Restoring this state before the second fill gives both managers the same random draws, so
    // any difference between the shoes comes from the fixed order alone.
    std::mt19937_64 start = random;
    rules.ResetCanUsePuker();
    random = start;
    plain.ResetCanUsePuker();
    for (const int code : fixed) {
        EXPECT_EQ(rules.GetPuker(0), code);
        // Erasing keeps the relative order of what remains, which makes the plain shoe comparable
        // with the rest of the fixed one.
        std::erase(plain.canUsePukers, code);
    }
    EXPECT_TRUE(rules.nextDealOrder.empty());
    EXPECT_EQ(rules.canUsePukers, plain.canUsePukers) << "the other cards keep their shuffled order";
    EXPECT_FALSE(Holds(rules.tingyongPukers, 152)) << "the dealt Joker left the wild list";

    // The first fill used up the fixed order, so this one must match the plain manager card for
    // card when replayed from the same state.
    start = random;
    rules.ResetCanUsePuker();
    random = start;
    plain.ResetCanUsePuker();
    EXPECT_EQ(rules.canUsePukers, plain.canUsePukers) << "the next fill is drawn as always";
}

TEST_F(VideoPukerShoeTest, AFixedCardTheShoeLacksIsSkipped) {
    Configure(StandardLevels(), Deuces);
    VideoPukerRewardManarger rules;
    // Code 21 is a natural Two, which this level replaces with wild codes, so the first card dealt
    // is 131 and the shoe neither grows nor shrinks.
    rules.nextDealOrder = {21, 131};
    rules.ResetCanUsePuker();
    EXPECT_EQ(rules.canUsePukers.size(), 52U);
    EXPECT_EQ(rules.GetPuker(0), 131) << "a natural Two is no card of a deuces-wild shoe";
}

TEST_F(VideoPukerShoeTest, AnEmptyShoeIsFilledBeforeDealing) {
    Configure(StandardLevels(), Natural);
    VideoPukerRewardManarger rules;
    const int first = rules.GetPuker(0);
    EXPECT_EQ(rules.canUsePukers.size(), 51U);
    EXPECT_TRUE(Holds(VideoPokerManager::pukers(), first));
    // One card is already out, so 51 more draws empty the 52-card shoe; the draw after that has to
    // refill it and leaves 51 again.
    for (int card = 0; card < 51; ++card) {
        rules.GetPuker(card);
    }
    EXPECT_TRUE(rules.canUsePukers.empty());
    rules.GetPuker(0);
    EXPECT_EQ(rules.canUsePukers.size(), 51U);
}

TEST_F(VideoPukerShoeTest, TheDoubleUpDealsTwoLowerAndTwoHigherCodesAndNoAce) {
    Configure(StandardLevels(), Natural);
    VideoPukerRewardManarger rules;
    for (int deal = 0; deal < 2000; ++deal) {
        const auto cards = rules.GetDoublePuker();
        EXPECT_EQ(std::set<int>(cards.begin(), cards.end()).size(), 5U);
        // Dropping the last digit leaves the rank: 42 gives 4. With Aces barred, a dealer from 4
        // to 11 still has two whole ranks below (2 and 3) and two above (12 and 13).
        const int dealerRank = cards[0] / 10;
        EXPECT_GE(dealerRank, 4);
        EXPECT_LE(dealerRank, 11);
        // Whole codes are compared, suit digit included. As the five codes differ, two lower ones
        // leave exactly two higher.
        EXPECT_EQ(std::ranges::count_if(cards, [&](int code) { return code < cards[0]; }), 2);
        EXPECT_EQ(std::ranges::count_if(cards, [&](int code) { return code / 10 == 1; }), 0);
    }
}

// Which two of the four face-down cards beat the dealer: each of the six arrangements alike, so every
// position wins half the time.
TEST_F(VideoPukerShoeTest, EveryDoubleUpPositionWinsEqually) {
    Configure(StandardLevels(), Natural);
    VideoPukerRewardManarger rules;
    std::map<int, long> byArrangement;
    for (int deal = 0; deal < 24000; ++deal) {
        const auto cards = rules.GetDoublePuker();
        int higher = 0;
        for (size_t position = 1; position < 5; ++position) {
            // Each position that beats the dealer sets its own bit, so winners at 1 and 3 give 2 +
            // 8 = 10. Two winners among four positions make six possible values, and each position
            // wins in three of them.
            higher |= (cards[position] > cards[0] ? 1 : 0) << position;
        }
        ++byArrangement[higher];
    }
    // An arrangement that was not dealt would be missing from the map instead of counting as zero,
    // so the statistic means nothing unless all six are present.
    ASSERT_EQ(byArrangement.size(), 6U);
    std::vector<long> counts;
    for (const auto& [arrangement, count] : byArrangement) {
        counts.push_back(count);
    }
    EXPECT_LT(ChiSquare(counts), 15.086) << "chi-square, 5 degrees of freedom, 99 %";
}

TEST_F(VideoPukerShoeTest, ADealsFirstCardIsUniformOverItsDeck) {
    struct Case {
        int level;
        double critical; // chi-square at 99 % for deck size - 1 degrees of freedom
    };
    const Case cases[] = {{Natural, 77.386}, {Deuces, 77.386}, {DeucesAndJoker, 78.616}};
    for (const auto& [level, critical] : cases) {
        Configure(StandardLevels(), level);
        VideoPukerRewardManarger rules;
        std::map<int, long> byCode;
        // This expects 1000 first cards per code with 53 cards and about 1019 with 52. Refilling
        // before each draw makes every sample come from a full shoe.
        for (int deal = 0; deal < 53000; ++deal) {
            rules.ResetCanUsePuker();
            ++byCode[rules.GetPuker(0)];
        }
        std::vector<long> counts;
        for (const auto& [code, count] : byCode) {
            counts.push_back(count);
        }
        // The last draw left the shoe one card short; refilling makes its size the deck size that
        // the number of codes seen must equal.
        rules.ResetCanUsePuker();
        ASSERT_EQ(counts.size(), rules.canUsePukers.size());
        EXPECT_LT(ChiSquare(counts), critical) << "level " << level;
    }
}

} // namespace
