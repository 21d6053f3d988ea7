/*
 * Checks the loop, fold and error-catching helpers of FunHelper. The loop tests collect the
 * visited values in a list, so order, ends and early stops show up in one comparison. The error
 * tests pass functions that throw or are unset and look at the value returned and at what the
 * handler received. One of them also sets the static FunHelper::ExceptionHander, which must be
 * cleared again so that it does not reach later tests.
 */
#include "app/util/FunHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Ints = std::vector<int>;

Ints Visited(int start, int end) {
    Ints seen;
    FunHelper::Do(start, end, [&seen](int i) { seen.push_back(i); });
    return seen;
}

Ints Stepped(int start, int end, int step) {
    Ints seen;
    FunHelper::Do(start, end, step, [&seen](int i) { seen.push_back(i); });
    return seen;
}

TEST(FunHelper, RangesIncludeBothEndsAndStepTowardTheEnd) {
    EXPECT_EQ(Visited(1, 3), (Ints{1, 2, 3}));
    EXPECT_EQ(Visited(3, 1), (Ints{3, 2, 1}));
    EXPECT_EQ(Visited(2, 2), (Ints{2}));
    const int top = std::numeric_limits<int>::max();
    // A plain loop up to and including the end would increment past the largest int and never see
    // its condition fail.
    EXPECT_EQ(Visited(top - 1, top), (Ints{top - 1, top})) << "no wrap at the end of the int range";
}

// A value is visited only if a whole step from it still fits: 9 is left out because 9 + 3 passes
// 10. The step is a positive distance in both directions, so 10 down to 0 also takes 5, not −5.
TEST(FunHelper, SteppedRangesGoWhileAStepIsLeft) {
    EXPECT_EQ(Stepped(0, 10, 3), (Ints{0, 3, 6}));
    EXPECT_EQ(Stepped(10, 0, 5), (Ints{10, 5}));
    EXPECT_EQ(Stepped(0, 10, 0), Ints{}) << "a step that never gets there is refused";
    EXPECT_EQ(Stepped(0, 10, -2), Ints{});
}

TEST(FunHelper, BoolRangesStopAtTheFirstFalse) {
    Ints seen;
    EXPECT_FALSE(FunHelper::Do(0, 5, [&seen](int i) {
        seen.push_back(i);
        return i < 2;
    }));
    // The value that answers false has been visited, so 2 is in the list and 3 is not.
    EXPECT_EQ(seen, (Ints{0, 1, 2}));
    EXPECT_TRUE(FunHelper::Do(0, 5, [](int) { return true; }));
    std::vector<std::pair<int, int>> pairs;
    EXPECT_FALSE(FunHelper::Do(0, 1, 0, 1, [&pairs](int i, int j) {
        pairs.emplace_back(i, j);
        return !(i == 1 && j == 0);
    }));
    // The second index runs inside the first, and a false ends both loops: (1, 1) is never
    // reached.
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}}));
}

TEST(FunHelper, FoldsAndLists) {
    EXPECT_EQ(FunHelper::Do([](int i) { return i * i; }, 4), (Ints{0, 1, 4, 9}));
    // The count form passes 0 to 3, so the fold is 100 + 0 + 1 + 2 + 3 = 106.
    EXPECT_EQ(FunHelper::Do([](int sum, int i) { return sum + i; }, 4, 100), 106);
    EXPECT_EQ(
        FunHelper::Do(
            3, 1, [](const std::string& text, int i) { return text + std::to_string(i); }, std::string("x")),
        "x321");
}

TEST(FunHelper, SafeInvokeTurnsAnErrorIntoTheFallback) {
    const std::function<int(int, int)> failing = [](int, int) -> int { throw std::runtime_error("no"); };
    const std::function<int(int, int)> adding = [](int a, int b) { return a + b; };
    std::string handled;
    const FunHelper::ErrorHandler handler = [&handled](const std::exception& e) { handled = e.what(); };

    EXPECT_EQ(FunHelper::SafeInvoke(adding, 2, 3, handler), 5);
    EXPECT_EQ(FunHelper::SafeInvoke(failing, 2, 3, 42, FunHelper::ErrorHandler()), 42)
        << "no handler: the fallback and nothing else";
    EXPECT_EQ(FunHelper::SafeInvoke(failing, 2, 3, handler), 0) << "without a fallback: the type's zero";
    EXPECT_EQ(handled, "no");
    EXPECT_EQ(FunHelper::SafeInvoke(std::function<int(int, int)>(), 2, 3, 7, handler), 7) << "unset function";

    handled.clear();
    FunHelper::ExceptionHander = handler;
    // The empty handler passed here makes the error go to the class-wide one.
    FunHelper::SafeInvoke(std::function<void()>([] { throw std::logic_error("class-wide"); }),
                          FunHelper::ErrorHandler());
    FunHelper::ExceptionHander = nullptr;
    EXPECT_EQ(handled, "class-wide");
}

// An unset function gives 0 and not the fallback 9, whereas SafeInvoke gives its fallback. The
// thrown int is no std::exception, so catching that type alone would let it escape.
TEST(FunHelper, TryGivesZeroForAnUnsetFunctionAndTheFallbackAfterAnError) {
    EXPECT_EQ(FunHelper::Try(std::function<int()>(), 9, FunHelper::Ignore), 0);
    EXPECT_EQ(FunHelper::Try(std::function<int()>([]() -> int { throw 1; }), 9, FunHelper::Ignore), 9);
    EXPECT_EQ(FunHelper::Try(std::function<int()>([] { return 3; }), 9, FunHelper::Ignore), 3);
}

} // namespace
