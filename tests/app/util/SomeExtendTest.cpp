/*
 * Pins down the list, text, sorting, random, callback and calendar helpers of SomeExtend with
 * small inputs and results worked out by hand. Only the first test needs an engine, since it must
 * destroy a callback's owner between two calls. Helpers with nothing to return give an empty
 * result that tests as false, which is distinct from an empty list.
 */
#include "app/util/SomeExtend.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace std::chrono;
using engine::testing::TestEngine;

namespace {

using Ints = std::vector<int>;

TEST(SomeExtend, MyInvokeSkipsUnsetCallbacksAndGoneOwners) {
    TestEngine engine;
    engine::Object* screen = engine.scene().CreateObject("Screen");
    int sum = 0;
    // Neither of these two callbacks has a target. Calling an empty std::function directly would
    // throw std::bad_function_call, so MyInvoke has to look before it calls.
    SomeExtend::MyInvoke(engine::Callback<int, int>(), 1, 2);
    SomeExtend::MyInvoke(std::function<void(int)>(), 1);
    SomeExtend::MyInvoke(std::function<void(int)>([&sum](int a) { sum += a; }), 4);
    const auto owned = engine::Callback<int, int>::Closure(screen, [&sum](int a, int b) { sum += a * b; });
    SomeExtend::MyInvoke(owned, 2, 3);
    engine.scene().Destroy(screen);
    // The owner is gone, so this call must be dropped: the sum stays at 4 + 2 * 3 = 10, where
    // running the closure would add 10000.
    SomeExtend::MyInvoke(owned, 100, 100);
    EXPECT_EQ(sum, 10);
}

TEST(SomeExtend, GetRangeIncludesItsClampedEnd) {
    const Ints list{10, 11, 12, 13};
    // Both ends are inclusive indexes. An end past the list is cut to the last index, so 2..99
    // gives {12, 13}, while a start that is negative, beyond the end or equal to the list's size
    // gives nullopt.
    const struct {
        int s;
        int e;
        std::optional<Ints> expected;
    } cases[] = {
        {1, 2, Ints{11, 12}}, {2, 2, Ints{12}},     {2, 99, Ints{12, 13}},
        {3, 1, std::nullopt}, {4, 5, std::nullopt}, {-1, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SomeExtend::GetRange(list, c.s, c.e), c.expected) << c.s << ".." << c.e;
    }
}

TEST(SomeExtend, GetByCountTakesTheHeadAndMayRemoveIt) {
    Ints list{1, 2, 3, 4};
    EXPECT_EQ(SomeExtend::GetByCount(list, 2, false), (Ints{1, 2}));
    EXPECT_EQ(list.size(), 4U);
    EXPECT_EQ(SomeExtend::GetByCount(list, 3, true), (Ints{1, 2, 3}));
    EXPECT_EQ(list, (Ints{4}));
    // Asking for more than is left is not a failure: one item remains, so one comes back and the
    // list is emptied for the next check.
    EXPECT_EQ(SomeExtend::GetByCount(list, 9, true), (Ints{4}));
    EXPECT_FALSE(SomeExtend::GetByCount(list, 1, true)) << "an empty list";
}

TEST(SomeExtend, RemovalsByTailSwapAndInOrder) {
    Ints tail{1, 2, 3, 4, 5};
    SomeExtend::RemoveBy(tail, [](int x) { return x % 2 == 0; });
    // The last item fills each hole: 5 replaces 2, giving {1, 5, 3, 4}, then 4 is dropped from the
    // end. The order therefore changes.
    EXPECT_EQ(tail, (Ints{1, 5, 3}));
    const std::array<int, 5> array{1, 2, 3, 4, 5};
    EXPECT_EQ(SomeExtend::RemoveBy(array, [](int x) { return x > 3; }), (Ints{1, 2, 3}));
    EXPECT_EQ(SomeExtend::ExceptArray_NSO(array, Ints{2, 4}), (Ints{1, 5, 3}));
    EXPECT_EQ(SomeExtend::ExceptArray_SO(array, Ints{2, 4}), (Ints{1, 3, 5}));
    Ints pairs{1, 2, 11, 3, 12};
    // Of items the rule calls equal, the first stays: 11 matches 1 and 12 matches 2 by their last
    // digit.
    SomeExtend::DistinctList(pairs, [](int a, int b) { return a % 10 == b % 10; });
    EXPECT_EQ(pairs, (Ints{1, 2, 3}));
}

TEST(SomeExtend, HaveRepeatComparesCharactersNotBytes) {
    EXPECT_TRUE(SomeExtend::HaveRepeat("abca"));
    EXPECT_FALSE(SomeExtend::HaveRepeat("abc"));
    EXPECT_FALSE(SomeExtend::HaveRepeat("\xC3\xA9\xC3\xA8")) << "two letters that share a lead byte";
    EXPECT_TRUE(SomeExtend::HaveRepeat(Ints{1, 2, 1}));
    // The rule gets the earlier item first: 1 + 11 is 12, but the swapped pair would not match.
    EXPECT_TRUE(SomeExtend::HaveRepeat(Ints{1, 12}, [](int a, int b) { return a + 11 == b; }));
}

TEST(SomeExtend, MySortPlacesThoseTheRuleSelectsLeft) {
    Ints list{5, 3, 9, 1, 5, 0};
    SomeExtend::MySort(list, [](int pivot, int x) { return x < pivot; });
    EXPECT_EQ(list, (Ints{0, 1, 3, 5, 5, 9}));
    SomeExtend::MySort(list, [](int pivot, int x) { return x > pivot; });
    EXPECT_EQ(list, (Ints{9, 5, 5, 3, 1, 0}));
    // A sorted list is the quick sort's worst case (quadratic time, so kept modest); its depth
    // must not grow with the list.
    Ints sorted(20000);
    std::iota(sorted.begin(), sorted.end(), 0);
    SomeExtend::MySort(sorted, [](int pivot, int x) { return x > pivot; });
    EXPECT_EQ(sorted.front(), 19999);
    EXPECT_TRUE(std::ranges::is_sorted(sorted, std::greater<>()));
}

TEST(SomeExtend, OperationStopsAfterTheFirstFalse) {
    Ints seen;
    // The callback sees an item before its answer is tested, so 2 is recorded although it ends the
    // walk.
    SomeExtend::Operation(Ints{1, 2, 3, 4}, [&seen](int x) {
        seen.push_back(x);
        return x < 2;
    });
    EXPECT_EQ(seen, (Ints{1, 2}));
}

TEST(SomeExtend, RandomGetOfAnArray) {
    const Ints array{1, 2, 3, 4};
    EXPECT_EQ(SomeExtend::RandomGet(array, 4), array) << "the whole array when c reaches its length";
    EXPECT_FALSE(SomeExtend::RandomGet(array, 0));
    EXPECT_FALSE(SomeExtend::RandomGet(Ints{}, 2));
    const auto two = SomeExtend::RandomGet(array, 2);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->size(), 2U);
    // The array's values are all different, so unequal results prove that two separate positions
    // were drawn.
    EXPECT_NE((*two)[0], (*two)[1]);
    Ints list{7};
    EXPECT_EQ(SomeExtend::RandomGet(list, true), 7);
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(SomeExtend::RandomGet(list, false));
}

TEST(SomeExtend, RandomGetIndexByProbabilityFollowsTheWeights) {
    EXPECT_EQ(SomeExtend::RandomGetIndexByProbability({}), 0);
    EXPECT_EQ(SomeExtend::RandomGetIndexByProbability({0, 0}), 0);
    // A fixed seed makes the draws repeatable, so the statistical check below gives the same
    // verdict on every run.
    engine::Random::Default().Seed(7);
    constexpr int draws = 40000;
    std::array<int, 3> counts{};
    for (int i = 0; i < draws; ++i) {
        ++counts[static_cast<std::size_t>(SomeExtend::RandomGetIndexByProbability({1, 2, 1}))];
    }
    // The weights 1, 2, 1 add up to 4, so 40000 draws should land near 10000, 20000 and 10000.
    const std::array<double, 3> expected{draws * 0.25, draws * 0.5, draws * 0.25};
    double statistic = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        statistic += (counts[i] - expected[i]) * (counts[i] - expected[i]) / expected[i];
    }
    EXPECT_LT(statistic, 9.210) << "chi-square at 99 %, 2 degrees of freedom";
}

TEST(SomeExtend, WeekBoundsAreSundays) {
    const auto wednesday = TimeHelper::Moment(local_days(year(2024) / May / 15)) + hours(13) + minutes(45) +
                           seconds(30) + milliseconds(500);
    // The week starts on the Sunday before. Hours, minutes and seconds are dropped but the 500
    // milliseconds stay, whereas the end is exactly midnight of the next Sunday.
    EXPECT_EQ(SomeExtend::GetWeekStartTime(wednesday),
              TimeHelper::Moment(local_days(year(2024) / May / 12)) + milliseconds(500));
    EXPECT_EQ(SomeExtend::GetWeekEndTime(wednesday), TimeHelper::Moment(local_days(year(2024) / May / 19)));
    const auto sunday = TimeHelper::Moment(local_days(year(2024) / December / 29)) + hours(1);
    EXPECT_EQ(SomeExtend::GetWeekStartTime(sunday),
              TimeHelper::Moment(local_days(year(2024) / December / 29)));
    // A Sunday begins its own week, so the end is seven days on, here across the year's end.
    EXPECT_EQ(SomeExtend::GetWeekEndTime(sunday), TimeHelper::Moment(local_days(year(2025) / January / 5)));
}

TEST(SomeExtend, GatherGroupsInOrder) {
    const auto groups = SomeExtend::Gather(Ints{1, 2, 3, 4, 5}, [](int x) { return x % 2; });
    ASSERT_TRUE(groups);
    EXPECT_EQ(groups->at(1), (Ints{1, 3, 5}));
    EXPECT_EQ(groups->at(0), (Ints{2, 4}));
    EXPECT_FALSE(SomeExtend::Gather(Ints{}, [](int x) { return x; }));
}

} // namespace
