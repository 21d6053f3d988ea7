#include "engine/input/Letterbox.h"

#include <gtest/gtest.h>

using engine::Letterbox;
using engine::Vector2;

namespace {

// The game's area keeps the game's aspect in any window: bars on the long sides, none at the
// game's own aspect, never larger than the window, nothing at all for an empty one.
TEST(Letterbox, FitsTheGameAspectInAnyWindow) {
    struct Case {
        int width;
        int height;
        Letterbox area;
    };
    const Case cases[] = {
        {1334, 750, {0, 0, 1334, 750}},
        {667, 375, {0, 0, 667, 375}},
        {2668, 1500, {0, 0, 2668, 1500}},
        {1600, 750, {133, 0, 1334, 750}},
        {1334, 1000, {0, 125, 1334, 750}},
        {400, 300, {0, 37, 400, 225}},
        {3, 2, {0, 0, 3, 2}},
        {1, 1000, {0, 499, 1, 1}},
        {0, 750, {}},
        {1334, -1, {}},
        {32768, 100, {16295, 0, 178, 100}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(Letterbox::Fit(test.width, test.height), test.area) << test.width << "x" << test.height;
    }
}

TEST(Letterbox, PointsMeasureFromTheAreasBottomLeft) {
    const Letterbox area = Letterbox::Fit(1600, 750); // bars of 133 on each side
    EXPECT_EQ(area.ToScreen({133, 750}), (Vector2{0, 0}));
    EXPECT_EQ(area.ToScreen({133 + 1334, 0}), (Vector2{1334, 750}));
    EXPECT_LT(area.ToScreen({10, 300}).x, 0) << "a bar lies outside the area";
}

} // namespace
