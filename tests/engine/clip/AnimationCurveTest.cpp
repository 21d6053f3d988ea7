/*
 * Checks that a curve turns a time into a value between, before and after its keys, and that a
 * JSON list of keys either replaces a curve as a whole or is reported and changes nothing.
 */
#include "engine/clip/AnimationCurve.h"
#include "engine/json/Json.h"

#include "engine/resources/TemplateContext.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(AnimationCurve, EvaluatesBetweenAndBeyondItsKeys) {
    const AnimationCurve linear({{0, 0.5f}, {0.5f, 1}, {1, 0.5f}});
    // A smooth step: flat tangents at both ends.
    const AnimationCurve smooth({{0, 0, 0.0f, 0.0f}, {1, 1, 0.0f, 0.0f}});
    // One side without tangents joins the keys in a straight line.
    const AnimationCurve mixed({{0, 0, 0.0f, 0.0f}, {2, 4}});
    // Times outside the keys hold the nearest end value, so -1 and 7 both give 0.5. The smooth
    // curve at 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, where a straight line would give
    // 0.25.
    const struct {
        const AnimationCurve& curve;
        float time;
        float value;
    } cases[] = {
        {linear, -1, 0.5f},   {linear, 0, 0.5f}, {linear, 0.25f, 0.75f}, {linear, 0.5f, 1},
        {linear, 0.9f, 0.6f}, {linear, 7, 0.5f}, {smooth, 0.5f, 0.5f},   {smooth, 0.25f, 0.15625f},
        {smooth, 1, 1},       {mixed, 1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5) << c.time;
    }
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0);
    EXPECT_EQ(AnimationCurve({{2, 7}}).Evaluate(-4), 7);
}

TEST(AnimationCurve, TemplatesSetItAsAListOfKeys) {
    TemplateContext context;
    AnimationCurve curve;
    FieldReader<AnimationCurve>::Read(
        Json::Value::parse(
            R"([{"time": 0, "value": 0.6}, {"time": 0.5, "value": 1, "inTangent": 0, "outTangent": 0},
                               {"time": 1, "value": 0.6}])"),
        curve, context);
    EXPECT_TRUE(context.errors.empty());
    ASSERT_EQ(curve.Keys().size(), 3u);
    EXPECT_EQ(curve.Keys()[1].outTangent, 0.0f);
    // The first key has no tangents, so this stretch is straight despite the flat inTangent of the
    // second: halfway from 0.6 to 1 is 0.8.
    EXPECT_NEAR(curve.Evaluate(0.25f), 0.8f, 1e-5);
}

TEST(AnimationCurve, BadKeysAreReportedAndLeaveTheCurveAsItWas) {
    for (const char* bad : {R"({"time": 0})", R"([{"time": 1, "value": 0}, {"time": 0.5, "value": 1}])",
                            R"([{"time": 0, "value": 0}, {"time": 0, "value": 1}])", R"([{"time": 0}])",
                            R"([{"time": 0, "value": "high"}])",
                            R"([{"time": 0, "value": 1, "inTangent": 0}])", R"([[0, 1]])"}) {
        TemplateContext context;
        // The old key's value, 3, occurs in none of the bad lists, so a partly applied list would
        // show.
        AnimationCurve curve({{0, 3}});
        FieldReader<AnimationCurve>::Read(Json::Value::parse(bad), curve, context);
        EXPECT_EQ(context.errors.size(), 1u) << bad;
        EXPECT_EQ(curve.Evaluate(0), 3) << bad;
    }
}

} // namespace
