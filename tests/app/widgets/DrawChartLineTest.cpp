/*
 * Checks how a series of integers becomes chart points and how those points reach a LineRenderer.
 * ChartPoints is tested as a pure function on a fixed rectangle, then DrawLine and Clearn are run
 * on a real object. The static instance is covered too: it refers to the component without keeping
 * it alive.
 */
#include "app/widgets/DrawChartLine.h"

#include "engine/core/Object.h"
#include "engine/ui/LineRenderer.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using engine::Vector2;
using engine::testing::TestEngine;

namespace {

constexpr Vector2 low{0, 0};
constexpr Vector2 high{1334, 750};

TEST(DrawChartLine, SeriesRisesFromTheMarginToAFractionBelowTheTop) {
    const struct {
        std::vector<int> datas;
        float width;
        float height;
        std::vector<Vector2> points;
    } cases[] = {
        {{0, 5, 10}, 1, 0.2f, {{0, 75}, {1334.0f / 3, 75 + 525 * 0.5f}, {2 * 1334.0f / 3, 600}}},
        // The width fraction enters the step twice: half the width steps a quarter.
        {{10, 0}, 0.5f, 0, {{333.5f, 750}, {333.5f + 1334 * 0.25f / 2, 75}}},
        // Equal values have no range: a flat line on the bottom margin.
        {{7, 7, 7}, 1, 0.2f, {{0, 75}, {1334.0f / 3, 75}, {2 * 1334.0f / 3, 75}}},
        {{42}, 1, 0.2f, {{0, 75}}},
        // The widest span of ints does not overflow.
        {{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}, 1, 0.2f, {{0, 75}, {667, 600}}},
    };
    for (const auto& c : cases) {
        const auto points = DrawChartLine::ChartPoints(c.datas, c.width, c.height, low, high, 0.1f);
        ASSERT_EQ(points.size(), c.points.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, c.points[i].x, 1e-2) << i;
            EXPECT_NEAR(points[i].y, c.points[i].y, 1e-2) << i;
        }
    }
    EXPECT_TRUE(DrawChartLine::ChartPoints({}, 1, 0.2f, low, high, 0.1f).empty());
}

TEST(DrawChartLine, DrawsOnItsLineRendererAndClears) {
    TestEngine engine;
    engine::Object* object = engine.scene().CreateObject("Chart");
    auto* line = object->AddComponent<engine::LineRenderer>();
    auto* chart = object->AddComponent<DrawChartLine>();
    // The instance is already set once the component is added, with no frame in between.
    EXPECT_EQ(DrawChartLine::instance.Get(), chart);
    chart->DrawLine({0, 5, 10}, 1, 0.2f, {});
    ASSERT_EQ(line->PositionCount(), 3);
    EXPECT_NEAR(line->positions[1].y, 337.5f, 1e-3);
    chart->DrawLine({}, 1, 0.2f, {});
    // An empty series leaves the earlier three points in place, so a caller who wants a blank
    // chart has to call Clearn.
    EXPECT_EQ(line->PositionCount(), 3) << "an empty series draws nothing";
    chart->Clearn();
    EXPECT_EQ(line->PositionCount(), 0);
}

TEST(DrawChartLine, InstanceReadsEmptyOnceItIsDestroyed) {
    TestEngine engine;
    engine::Object* object = engine.scene().CreateObject("Chart");
    object->AddComponent<DrawChartLine>();
    engine.scene().Destroy(object);
    engine.Frame();
    EXPECT_FALSE(DrawChartLine::instance);
}

} // namespace
