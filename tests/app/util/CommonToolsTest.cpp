/*
 * Checks the list, random, version, text, interpolation and date helpers of CommonTools, mostly
 * against tables of inputs and expected results. Helpers that change a list in place get a copy of
 * the table's list, so the untouched one remains for comparison. RandomConfuseList is judged by a
 * chi-square statistic over many draws from one seed, RandomAlloc by its sum, count and bounds
 * over many seeds. Both tests reseed the shared engine::Random::Default() first, so their draws do
 * not depend on what ran before.
 */
#include "app/util/CommonTools.h"
#include "engine/random/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <numeric>
#include <set>
#include <vector>

using namespace std::chrono;

namespace {

using Ints = std::vector<int>;

// The chi-square statistic of observed counts against a uniform expectation.
double ChiSquare(const std::map<Ints, int>& counts, int categories, int draws) {
    const double expected = static_cast<double>(draws) / categories;
    double statistic = 0;
    for (const auto& [order, count] : counts) {
        // With 60000 draws over 6 orders 10000 are expected of each, so a count of 10100 adds 100
        // × 100 / 10000 = 1.
        statistic += (count - expected) * (count - expected) / expected;
    }
    // An order that never came up has no entry in the map, yet its term is (0 − expected)² /
    // expected = expected. Without this sum a shuffle that skips orders would score too well.
    return statistic + (categories - static_cast<int>(counts.size())) * expected;
}

TEST(CommonTools, RandomConfuseListIsUniformOverTheShuffledPositions) {
    // The orders are the factorial of the positions from the start on: {0, 1, 2, 3} from 1
    // shuffles three positions, 3! = 6 orders, and from 2 it shuffles two, 2 orders.
    const struct {
        Ints list;
        int start;
        int orders;        // permutations of the shuffled part
        double critical99; // chi-square at 99 % for orders − 1 degrees of freedom
    } cases[] = {
        {{1, 2, 3}, 0, 6, 15.086},
        {{0, 1, 2, 3}, 1, 6, 15.086},
        {{0, 1, 2, 3}, 2, 2, 6.635},
    };
    for (const auto& c : cases) {
        // A truly uniform shuffle still passes the 99 % limit for about one seed in a hundred, so
        // a fixed seed keeps the verdict the same from run to run.
        engine::Random::Default().Seed(20240501);
        constexpr int draws = 60000;
        std::map<Ints, int> counts;
        for (int i = 0; i < draws; ++i) {
            Ints list = c.list;
            CommonTools::RandomConfuseList(list, c.start);
            ASSERT_TRUE(std::equal(list.begin(), list.begin() + c.start, c.list.begin()))
                << "positions below the start never move";
            ++counts[list];
        }
        EXPECT_EQ(static_cast<int>(counts.size()), c.orders) << "start " << c.start;
        EXPECT_LT(ChiSquare(counts, c.orders, draws), c.critical99) << "start " << c.start;
    }
}

// A shuffle needs two positions from the start on. One element, a start at the end (3 of 3), a
// start past it (9 of 3) and an empty list leave nothing to move.
TEST(CommonTools, RandomConfuseListLeavesShortOrSkippedListsAlone) {
    const struct {
        Ints list;
        int start;
    } cases[] = {{{7}, 0}, {{1, 2, 3}, 3}, {{1, 2, 3}, 9}, {{}, 0}};
    for (const auto& c : cases) {
        Ints list = c.list;
        CommonTools::RandomConfuseList(list, c.start);
        EXPECT_EQ(list, c.list) << "start " << c.start;
    }
    std::array<int, 4> array{1, 2, 3, 4};
    CommonTools::RandomConfuseList(array, 4);
    EXPECT_EQ(array, (std::array<int, 4>{1, 2, 3, 4})) << "the array form";
}

// One bad position cancels the whole swap: 3 is already outside a list of three, and so is −1.
TEST(CommonTools, SwapIgnoresPositionsOutsideTheList) {
    const struct {
        int a;
        int b;
        Ints expected;
    } cases[] = {
        {0, 2, {3, 2, 1}},
        {0, 3, {1, 2, 3}},
        {-1, 0, {1, 2, 3}},
        {1, 1, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        Ints list{1, 2, 3};
        CommonTools::Swap(list, c.a, c.b);
        EXPECT_EQ(list, c.expected) << c.a << "," << c.b;
    }
}

// Order is not kept. Taking 2 out of {1, 2, 3, 4, 5} lets the last element fill the gap, {1, 5, 3,
// 4}, and 4 then leaves from the end: {1, 5, 3}. One value in the removed list takes out all its
// occurrences, as the three fives show.
TEST(CommonTools, ExceptListFillsGapsFromTheTail) {
    const struct {
        Ints list;
        Ints removed;
        Ints expected;
    } cases[] = {
        {{1, 2, 3, 4, 5}, {2, 4}, {1, 5, 3}},
        {{1, 1, 2}, {1, 2}, {}},
        {{1, 2, 3}, {}, {1, 2, 3}},
        {{}, {1}, {}},
        {{5, 1, 5, 5}, {5}, {1}},
    };
    for (const auto& c : cases) {
        Ints list = c.list;
        CommonTools::ExceptList(list, c.removed);
        EXPECT_EQ(list, c.expected);
    }
    Ints self{1, 2, 3};
    // The same object is both the list to shrink and the list of values to remove, so an
    // implementation that reads one while changing the other would show here.
    CommonTools::ExceptList(self, self);
    EXPECT_TRUE(self.empty()) << "a list cleared against itself";
}

// Unlike ExceptList, the survivors keep their order: the second 1 and the second 2 go, and 3 moves
// up.
TEST(CommonTools, DistinctListKeepsFirstOccurrencesInPlace) {
    Ints list{1, 2, 1, 3, 2};
    CommonTools::DistinctList(list);
    EXPECT_EQ(list, (Ints{1, 2, 3}));
    Ints same{4, 4, 4, 4};
    CommonTools::DistinctList(same);
    EXPECT_EQ(same, (Ints{4}));
}

TEST(CommonTools, IsSuperEqualFollowsTheEquivalenceMap) {
    const std::map<int, Ints> map{{1, {10, 11}}, {2, {11}}, {3, {30}}};
    // 5 has no entry in the map; being the same value is enough.
    EXPECT_TRUE(CommonTools::IsSuperEqual(5, 5, map));
    EXPECT_TRUE(CommonTools::IsSuperEqual(1, 10, map));
    // 10 has no list of its own, so the match has to be found from the list of 1. IsSuperEqual
    // therefore works in both directions, and IsSuperEqualAngle below does not.
    EXPECT_TRUE(CommonTools::IsSuperEqual(10, 1, map));
    EXPECT_TRUE(CommonTools::IsSuperEqual(1, 2, map)) << "the lists share 11";
    EXPECT_FALSE(CommonTools::IsSuperEqual(1, 3, map));
    EXPECT_FALSE(CommonTools::IsSuperEqualAngle(10, 1, map)) << "only t's own list counts";
    EXPECT_TRUE(CommonTools::IsSuperEqualAngle(1, 11, map));
}

// A maximum of −1 means no upper bound. {10, 10, 1, 1} and {50, 5, 10, 10} leave exactly one
// possible split, the tightest input that must still succeed.
TEST(CommonTools, RandomAllocSplitsTheSumWithinTheBounds) {
    const struct {
        int sum, c, max, min;
    } cases[] = {{100, 5, 30, 10}, {10, 10, 1, 1}, {50, 5, 10, 10}, {17, 3, -1, 1}, {7, 1, 7, 1}};
    for (const auto& c : cases) {
        // A split that breaks a bound may do so for a few draws only, hence many seeds for each
        // case.
        for (std::uint64_t seed = 1; seed <= 200; ++seed) {
            engine::Random::Default().Seed(seed);
            const auto parts = CommonTools::RandomAlloc(c.sum, c.c, c.max, c.min);
            ASSERT_TRUE(parts.has_value()) << c.sum << "/" << c.c;
            const int upper = c.max == -1 ? c.sum : c.max;
            EXPECT_EQ(std::accumulate(parts->begin(), parts->end(), 0), c.sum);
            EXPECT_EQ(static_cast<int>(parts->size()), c.c);
            EXPECT_TRUE(std::ranges::all_of(*parts, [&](int p) { return p >= c.min && p <= upper; }))
                << c.sum << "/" << c.c << " seed " << seed;
        }
    }
    // Three parts of at least 2 need 6, more than 5; three parts of at most 5 reach 15, less than
    // 20; a sum of 0 cannot hold a part of 1. No parts and a minimum of 0 are refused too, the
    // latter although one part of 5 would fit.
    const struct {
        int sum, c, max, min;
    } impossible[] = {{5, 3, 5, 2}, {20, 3, 5, 1}, {0, 1, 5, 1}, {5, 0, 5, 1}, {5, 1, 5, 0}};
    for (const auto& c : impossible) {
        EXPECT_FALSE(CommonTools::RandomAlloc(c.sum, c.c, c.max, c.min)) << c.sum << "/" << c.c;
    }
}

// The upper end is excluded, so [10, 15) holds exactly five integers. Asking for all five fixes
// the resulting set whatever the draw, and a duplicate would make the set smaller.
TEST(CommonTools, RandomCreateIndexGivesDistinctIntegersOfTheRange) {
    const auto index = CommonTools::RandomCreateIndex(5, 10, 15);
    ASSERT_TRUE(index);
    EXPECT_EQ(std::set<int>(index->begin(), index->end()), (std::set<int>{10, 11, 12, 13, 14}));
    // Refused are a count of 0, six distinct values out of five, and a range whose end lies before
    // its start.
    EXPECT_FALSE(CommonTools::RandomCreateIndex(0, 0, 5));
    EXPECT_FALSE(CommonTools::RandomCreateIndex(6, 0, 5));
    EXPECT_FALSE(CommonTools::RandomCreateIndex(1, 5, 0));
}

TEST(CommonTools, VersionsCompareFromTheMajorPart) {
    const struct {
        const char* local;
        const char* server;
        bool needUpdate;
    } cases[] = {
        {"1.0.0", "1.0.1", true},      {"1.2", "1.10", true}, {"1.0.9", "1.0.9", false},
        {"2.0.5", "1.0.9", false}, // a newer local major needs no update, whatever the lower parts say
        {"1.0.0.9", "1.0.0.1", false}, {"", "1.0", true},     {"1.0", "", false},
        {"1.x.3", "1.0.4", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonTools::NeedUpdate(c.local, c.server), c.needUpdate) << c.local << " vs " << c.server;
    }
    // The second argument fixes the length of the result: a fourth part is cut off, missing parts
    // are filled with 0, and empty text gives no code at all.
    EXPECT_EQ(CommonTools::VesrionCode("3.a.7.9", 3), (Ints{3, 0, 7}));
    EXPECT_EQ(CommonTools::VesrionCode("3", 3), (Ints{3, 0, 0}));
    EXPECT_FALSE(CommonTools::VesrionCode("", 3));
}

TEST(CommonTools, Unicode2StringReplacesEscapes) {
    // In the last case the text holds two backslashes before u0041. Doubling does not shield the
    // escape: the second backslash starts it and the first stays in front of the A.
    const struct {
        const char* text;
        const char* decoded;
    } cases[] = {
        {"\\u0041BC", "ABC"},
        {"caf\\u00E9 \\u00e9", "caf\xC3\xA9 \xC3\xA9"},
        {"\\uD83D\\uDE00", "\xF0\x9F\x98\x80"}, // a surrogate pair is one character
        {"\\uD83Dx", "\xEF\xBF\xBDx"},          // a lone surrogate has no character
        {"\\u12", "\\u12"},                     // too short to be an escape
        {"\\u+123 \\uZZZZ", "\\u+123 \\uZZZZ"}, // not hexadecimal
        {"\\\\u0041", "\\A"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonTools::Unicode2String(c.text), c.decoded) << c.text;
    }
}

TEST(CommonTools, LerpsHoldTheirEnds) {
    // Positions outside 0 to 1 are held at the nearer end, and NaN counts as 0. At 0.25 the value
    // is 10 + 10 × 0.25 = 12.5, which the whole-number forms cut to 12.
    const struct {
        double n;
        double real;
        std::int64_t whole;
    } cases[] = {{-1, 10, 10}, {0, 10, 10}, {0.25, 12.5, 12}, {1, 20, 20}, {2, 20, 20}, {NAN, 10, 10}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(CommonTools::LerpDouble(10, 20, c.n), c.real) << c.n;
        EXPECT_EQ(CommonTools::LerpInt(10, 20, c.n), c.whole) << c.n;
        EXPECT_EQ(CommonTools::LerpLong(10, 20, c.n), c.whole) << c.n;
    }
    constexpr auto big = std::numeric_limits<std::int64_t>::max();
    // Just below 2^63 neighbouring doubles are 1024 apart, so a calculation carried out in double
    // could not land on big − 5.
    EXPECT_EQ(CommonTools::LerpLong(big - 10, big, 0.5), big - 5) << "exact near the 64-bit limit";
    EXPECT_EQ(CommonTools::LerpInt(-10, 10, 0.125), -7) << "-7.5 is cut toward zero";
}

TEST(CommonTools, DaysCompareByDate) {
    const auto day = TimeHelper::Moment(local_days(year(2024) / December / 31));
    EXPECT_TRUE(CommonTools::IsSameDay(day, day + hours(23) + minutes(59)));
    EXPECT_FALSE(CommonTools::IsSameDay(day + hours(23), day + hours(25)));
    // Dates are counted, not spans of 24 hours: 23:00 to 01:00 is two hours, yet one day apart.
    EXPECT_EQ(CommonTools::GetIntervalDay(day + hours(23), day + hours(25)), 1) << "across midnight";
    EXPECT_EQ(CommonTools::GetIntervalDay(day + hours(25), day), -1);
    EXPECT_EQ(CommonTools::ParseDateTime("2024-12-31T10:00:00"), day + hours(10));
    // Text that is no date gives the lowest time value instead of an error, so callers have to
    // test for it.
    EXPECT_EQ(CommonTools::ParseDateTime("yesterday"), TimeHelper::MinValue());
}

} // namespace
