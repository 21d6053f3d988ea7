/*
 * Fixes how hands are sorted and classified when each card is a number: ten times the rank plus
 * the suit, so 134 is rank 13, suit 4. Codes 152 and 161 to 164 act as wild cards when passed in
 * as such. The sorts work in place, and GetTypeTimes reorders the caller's vector before returning
 * a type code, so the tables are run on copies. The last test covers the deck and the picture
 * paths derived from the codes.
 */
#include "poker/intcard/VideoPokerManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<int> wildCodes{152, 161, 162, 163, 164};

TEST(VideoPokerManagerTest, ExchangeSortOrdersAscending) {
    // True means that the pair must be exchanged, the reverse of a std::sort comparer. Here that
    // is when the later card is smaller.
    const auto ascending = [](int a, int b) { return b < a; };
    struct Case {
        std::vector<int> hand;
        std::vector<int> sorted;
    };
    const Case cases[] = {
        {{134, 11, 52, 21, 93}, {11, 21, 52, 93, 134}},
        {{42, 131, 43, 132, 41}, {41, 42, 43, 131, 132}},
        {{161, 52, 152, 51, 14}, {14, 51, 52, 152, 161}},
        {{7}, {7}},
        {{}, {}},
    };
    for (Case test : cases) {
        VideoPokerManager::SortPukers(test.hand, ascending);
        EXPECT_EQ(test.hand, test.sorted);
    }
}

// The swap pattern itself, not only the result: a comparer that is no order shows which pairs were exchanged.
TEST(VideoPokerManagerTest, ExchangeSortAsksPairsLeftToRight) {
    std::vector<std::pair<int, int>> asked;
    std::vector<int> hand{1, 2, 3};
    VideoPokerManager::SortPukers(hand, [&asked](int a, int b) {
        asked.emplace_back(a, b);
        return true;
    });
    // Each position is compared with every later one: (1,2) swaps to 2 1 3, then first against
    // third asks (2,3) and gives 3 1 2, then (1,2) gives 3 2 1. Swapping neighbours would have
    // asked (1,3) second.
    EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {1, 2}}));
    EXPECT_EQ(hand, (std::vector<int>{3, 2, 1}));
    // An empty comparer leaves the hand as it is.
    VideoPokerManager::SortPukers(hand, VideoPokerManager::Comparer{});
    EXPECT_EQ(hand, (std::vector<int>{3, 2, 1}));
}

TEST(VideoPokerManagerTest, WildSortPutsNaturalCardsFirst) {
    std::vector<int> hand{161, 52, 152, 51, 14};
    VideoPokerManager::SortHaveTingYongPukers(hand, wildCodes);
    // Just the natural cards have a fixed order here; the order of the two wild cards behind them
    // is left open.
    EXPECT_EQ(std::vector<int>(hand.begin(), hand.begin() + 3), (std::vector<int>{14, 51, 52}));
    EXPECT_EQ(VideoPokerManager::GetTingYongCount(hand, wildCodes), 2);
}

TEST(VideoPokerManagerTest, ClassifiesHands) {
    struct Case {
        std::vector<int> hand;
        bool wild;
        int code;
    };
    // A wild card that takes part adds 20 to the natural code: a straight is 4, or 24 with a wild.
    // Five of a kind is 10 without that addition, and a wild-enabled hand holding no wild keeps
    // its natural code, as the last row's 9 shows. Four wilds with a 9 give 10, but with a 10 they
    // complete a royal flush, 29. A natural pair scores 1 from rank 10 up or with aces, and 0 for
    // nines.
    const Case cases[] = {
        {{11, 101, 111, 121, 131}, false, 9},  {{21, 31, 41, 51, 11}, false, 8},
        {{12, 101, 111, 121, 131}, false, 4},  {{22, 34, 61, 93, 124}, false, 0},
        {{101, 102, 23, 51, 74}, false, 1},    {{91, 92, 23, 51, 74}, false, 0},
        {{11, 12, 23, 51, 74}, false, 1},      {{21, 22, 51, 52, 74}, false, 2},
        {{22, 24, 23, 131, 132}, false, 6},    {{22, 24, 23, 21, 132}, false, 7},
        {{21, 51, 61, 91, 131}, false, 5},     {{22, 33, 44, 51, 61}, false, 4},
        {{22, 33, 44, 51, 161}, true, 24},     {{22, 33, 44, 71, 161}, true, 21},
        {{22, 23, 44, 43, 161}, true, 26},     {{22, 23, 24, 43, 161}, true, 27},
        {{22, 23, 161, 43, 152}, true, 27},    {{92, 161, 162, 163, 164}, true, 10},
        {{102, 161, 162, 163, 164}, true, 29}, {{12, 161, 162, 163, 164}, true, 29},
        {{101, 111, 121, 131, 152}, true, 29}, {{91, 101, 111, 121, 152}, true, 28},
        {{52, 93, 161, 162, 163}, true, 27},   {{22, 32, 52, 82, 161}, true, 25},
        {{21, 22, 23, 24, 161}, true, 10},     {{22, 23, 161, 162, 74}, true, 27},
        {{22, 33, 161, 162, 74}, true, 23},    {{11, 101, 111, 121, 131}, true, 9},
    };
    for (Case test : cases) {
        // Classifying reorders test.hand, so the failure text needs the dealt order saved first.
        const std::vector<int> original = test.hand;
        const int code = test.wild ? VideoPokerManager::GetTypeTimes(test.hand, wildCodes)
                                   : VideoPokerManager::GetTypeTimes(test.hand);
        EXPECT_EQ(code, test.code) << testing::PrintToString(original);
    }
}

TEST(VideoPokerManagerTest, ClassifyingSortsTheCallersArray) {
    std::vector<int> hand{134, 11, 52, 21, 93};
    VideoPokerManager::GetTypeTimes(hand);
    EXPECT_EQ(hand, (std::vector<int>{11, 21, 52, 93, 134}));
    std::vector<int> wild{161, 52, 21, 93, 14};
    VideoPokerManager::GetTypeTimes(wild, wildCodes);
    EXPECT_EQ(wild.back(), 161);
    // Two aces would score 1 within a full hand, but a hand this short is not classified and gives
    // 0.
    std::vector<int> shortHand{11, 12};
    EXPECT_EQ(VideoPokerManager::GetTypeTimes(shortHand), 0);
}

TEST(VideoPokerManagerTest, DeckAndPictures) {
    EXPECT_EQ(&VideoPokerManager::pukers(), &VideoPokerManager::pukers());
    ASSERT_EQ(VideoPokerManager::pukers().size(), 52U);
    EXPECT_EQ(VideoPokerManager::pukers().front(), 11);
    EXPECT_EQ(VideoPokerManager::pukers().back(), 134);
    EXPECT_EQ(VideoPokerManager::TypeToIndex(0), "");
    EXPECT_EQ(VideoPokerManager::TypeToIndex(5), "");
    // The path is the code divided by ten, then a letter for the last digit: 152 gives 15 and b. A
    // last digit of 0, as in 130, leaves the letter out.
    EXPECT_EQ(VideoPokerManager::GetPukerSpritePath(11), "Sprite/VideoPoker/Poker/1_a");
    EXPECT_EQ(VideoPokerManager::GetPukerSpritePath(152), "Sprite/VideoPoker/Poker/15_b");
    EXPECT_EQ(VideoPokerManager::GetPukerSpritePath(161), "Sprite/VideoPoker/Poker/16_a");
    EXPECT_EQ(VideoPokerManager::GetPukerSpritePath(130), "Sprite/VideoPoker/Poker/13_");
    EXPECT_EQ(VideoPokerManager::GetPukerSprite(11), nullptr);
}

} // namespace
