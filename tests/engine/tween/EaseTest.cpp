/*
 * Checks the easing curves against one table that gives each curve's halfway value and whether it
 * overshoots. The parameterized tests run once for each row and check the ends, the halfway value
 * and the course in between. A separate test then checks to which side the back curves stray.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace engine;

namespace {

struct EaseCase {
    EaseType type;
    const char* name;
    float atHalf; // the eased value at t = 0.5
    bool overshoots;
};

constexpr EaseCase easeCases[] = {
    {EaseType::Linear, "Linear", 0.5f, false},         {EaseType::InQuad, "InQuad", 0.25f, false},
    {EaseType::OutQuad, "OutQuad", 0.75f, false},      {EaseType::InOutQuad, "InOutQuad", 0.5f, false},
    {EaseType::InCubic, "InCubic", 0.125f, false},     {EaseType::OutCubic, "OutCubic", 0.875f, false},
    {EaseType::InOutCubic, "InOutCubic", 0.5f, false}, {EaseType::InQuart, "InQuart", 0.0625f, false},
    {EaseType::OutQuart, "OutQuart", 0.9375f, false},  {EaseType::InOutQuart, "InOutQuart", 0.5f, false},
    {EaseType::InQuint, "InQuint", 0.03125f, false},   {EaseType::OutQuint, "OutQuint", 0.96875f, false},
    {EaseType::InOutQuint, "InOutQuint", 0.5f, false}, {EaseType::InSine, "InSine", 0.29289f, false},
    {EaseType::OutSine, "OutSine", 0.70711f, false},   {EaseType::InOutSine, "InOutSine", 0.5f, false},
    {EaseType::InExpo, "InExpo", 0.03125f, false},     {EaseType::OutExpo, "OutExpo", 0.96875f, false},
    {EaseType::InOutExpo, "InOutExpo", 0.5f, false},   {EaseType::InBack, "InBack", -0.08770f, true},
    {EaseType::OutBack, "OutBack", 1.08770f, true},    {EaseType::InOutBack, "InOutBack", 0.5f, true},
};

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, EndsAreExactAndOutsideInputIsClamped) {
    const EaseType type = GetParam().type;
    EXPECT_EQ(Ease(type, 0.0f), 0.0f);
    EXPECT_EQ(Ease(type, 1.0f), 1.0f);
    EXPECT_EQ(Ease(type, -0.5f), 0.0f);
    EXPECT_EQ(Ease(type, 1.5f), 1.0f);
    // NaN compares false with every number, so a clamp built on plain comparisons could let it
    // through.
    EXPECT_EQ(Ease(type, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

TEST_P(EaseCurve, HalfwayValueMatchesTheCurve) {
    // The tolerance covers table values rounded to five decimals, such as 0.29289 for InSine.
    EXPECT_NEAR(Ease(GetParam().type, 0.5f), GetParam().atHalf, 1e-4f);
}

// Only the back curves leave [0, 1] or turn back on themselves.
TEST_P(EaseCurve, StaysMonotonicInRangeUnlessItOvershoots) {
    const EaseType type = GetParam().type;
    constexpr int steps = 1000;
    float previous = 0;
    bool wentBack = false;
    bool leftRange = false;
    for (int i = 1; i <= steps; ++i) {
        const float value = Ease(type, static_cast<float>(i) / steps);
        // The small slack keeps float rounding between neighbouring samples from counting as a
        // step back.
        wentBack = wentBack || value < previous - 1e-6f;
        leftRange = leftRange || value < 0 || value > 1;
        previous = value;
    }
    // Equality works both ways: a curve marked as overshooting fails if it never turns back or
    // never leaves the range.
    EXPECT_EQ(wentBack, GetParam().overshoots);
    EXPECT_EQ(leftRange, GetParam().overshoots);
}

TEST(EaseBack, InDipsBelowZeroAndOutRisesAboveOne) {
    EXPECT_LT(Ease(EaseType::InBack, 0.3f), 0.0f);
    EXPECT_GT(Ease(EaseType::OutBack, 0.7f), 1.0f);
    EXPECT_LT(Ease(EaseType::InOutBack, 0.15f), 0.0f);
    EXPECT_GT(Ease(EaseType::InOutBack, 0.85f), 1.0f);
}

// Names each instance after its curve, so a failure shows which one broke. The names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllCurves, EaseCurve, ::testing::ValuesIn(easeCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
