#include "app/util/RandTools.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace {

constexpr int draws = 2000;
constexpr std::int32_t int32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t int32Min = std::numeric_limits<std::int32_t>::min();

TEST(RandTools, GetRandowInt32WithMaxStaysInItsRange) {
    const struct {
        std::int32_t maxValue;
        bool bContain;
        std::int32_t highest;
    } cases[] = {{5, true, 5}, {5, false, 4}, {1, false, 0}, {100, false, 99}, {int32Max, true, int32Max}};
    for (const auto& c : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < draws; ++i) {
            const std::int32_t value = RandTools::GetRandowInt32WithMax(c.maxValue, c.bContain);
            ASSERT_GE(value, 0) << c.maxValue;
            ASSERT_LE(value, c.highest) << c.maxValue;
            seen.insert(value);
        }
        if (c.highest <= 5) {
            EXPECT_EQ(static_cast<std::int32_t>(seen.size()), c.highest + 1) << "every value comes up";
        }
    }
    EXPECT_EQ(RandTools::GetRandowInt32WithMax(0, false), 0);
    EXPECT_EQ(RandTools::GetRandowInt32WithMax(-1, true), 0);
    EXPECT_EQ(RandTools::GetRandowInt32WithMax(-7, false), 0) << "a negative range gives 0";
}

TEST(RandTools, GetSimpleRandomRangeIncludesBothEndsInEitherOrder) {
    std::set<std::int32_t> seen;
    for (int i = 0; i < draws; ++i) {
        seen.insert(RandTools::GetSimpleRandomRange(3, 1));
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2, 3}));
    for (int i = 0; i < 100; ++i) {
        RandTools::GetSimpleRandomRange(int32Min, int32Max); // the full range does not overflow
    }
    EXPECT_EQ(RandTools::GetSimpleRandomRange(int32Max, int32Max), int32Max);
}

TEST(RandTools, SafeDivisionNeverFails) {
    const struct {
        std::int32_t a, b, quotient, remainder;
    } cases[] = {
        {7, 2, 3, 1}, {-7, 2, -3, -1}, {7, 0, 0, 0}, {int32Min, -1, int32Max, 0}, {int32Min, 1, int32Min, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RandTools::SafeDivision(c.a, c.b), c.quotient) << c.a << "/" << c.b;
        EXPECT_EQ(RandTools::SafeRemainder(c.a, c.b), c.remainder) << c.a << "%" << c.b;
    }
}

} // namespace
