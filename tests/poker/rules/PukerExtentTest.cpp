/*
 * Checks the arithmetic on poker numbers, where number / 10 is the rank and number % 10 the suit,
 * and the helpers that filter, convert and copy lists of them.
 */
#include "poker/rules/PukerExtent.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace {

TEST(PukerExtentTest, ComparesRanksAndSuitsOfPokerNumbers) {
    struct Case {
        int a, b, c;
        bool equal;
    };
    // Ranks decide: 42 and 43 are both 4. Numbers of different rank still count as equal when the
    // second is also the third argument, as in 42, 52, 52; the -1 matches no card.
    const Case cases[] = {{42, 43, -1, true},
                          {42, 52, -1, false},
                          {42, 52, 52, true},
                          {11, 14, -1, true},
                          {152, 161, 161, true}};
    for (const Case& test : cases) {
        EXPECT_EQ(PukerExtent::IsPukerEquel(test.a, test.b, test.c), test.equal) << test.a << " " << test.b;
    }
    EXPECT_TRUE(PukerExtent::IsPukerFlush(22, 132));
    // 152 and 12 both end in 2, yet a number of rank 15 or 16 shares no suit with a plain card.
    EXPECT_FALSE(PukerExtent::IsPukerFlush(152, 12));
    EXPECT_FALSE(PukerExtent::IsPukerFlush(161, 11));
    EXPECT_EQ(PukerExtent::GetPukerIndex(134), 13);
    EXPECT_EQ(PukerExtent::GetPukerType(134), 4);
    // The remainder keeps the sign of its operand, so a negative number gives a negative suit.
    EXPECT_EQ(PukerExtent::GetPukerType(-13), -3);
}

TEST(PukerExtentTest, RemovesEveryCardOfARankKeepingTheRest) {
    std::vector<int> pukers{21, 22, 31, 23};
    // Only the rank of 24 counts: 21, 22 and 23 go although 24 itself is not in the list.
    PukerExtent::RemoveAtPuker(pukers, 24);
    EXPECT_EQ(pukers, std::vector<int>{31});
    EXPECT_EQ(PukerExtent::ToPukerIndex(std::array{152, 11}), (std::vector<int>{15, 1}));
    EXPECT_EQ(PukerExtent::ToPukerIndex(std::vector<int>{}), std::nullopt);
}

TEST(PukerExtentTest, CopiesArraysWithAnOptionalMap) {
    const std::array values{1, 2, 3};
    EXPECT_EQ(PukerExtent::ToList(values), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(PukerExtent::MyClone(values, [](int x) { return x * 10; }), (std::vector<int>{10, 20, 30}));
    // An empty std::function would throw if called; here it means a plain copy.
    EXPECT_EQ(PukerExtent::MyClone(values, std::function<int(int)>{}), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(PukerExtent::MyClone(std::vector<int>{}).empty());
}

} // namespace
