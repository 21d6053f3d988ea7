/*
 * Checks which palette colours the pay columns pick for a given number of bars, and how far the
 * reward tip shrinks as more hands are shown.
 */
#include "poker/table/MultiRulesInfoUI.h"
#include "poker/table/MultiHeadRewardShow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Builds the expected colours with the same ChangeColor conversion, so the test compares the
// choice of positions and not the parsing. Positions must lie inside the palette, as the index is
// unchecked.
std::vector<engine::Color> Colors(const std::vector<std::string>& palette,
                                  const std::vector<int>& positions) {
    std::vector<engine::Color> colors;
    for (const int position : positions) {
        engine::Color color;
        MultiRulesInfoUI::ChangeColor(palette[static_cast<std::size_t>(position)], color);
        colors.push_back(color);
    }
    return colors;
}

TEST(MultiRulesInfoUITest, ColumnsDropColoursFromTheMiddleOutwards) {
    struct Case {
        int bars;
        std::vector<int> positions;
    };
    // Seven bars lose position 4, six lose 5 as well and five also lose 2. Below that the ends go:
    // four drop 7 and three drop 0, which leaves 1, 3 and 6.
    const Case cases[] = {
        {8, {0, 1, 2, 3, 4, 5, 6, 7}}, {7, {0, 1, 2, 3, 5, 6, 7}}, {6, {0, 1, 2, 3, 6, 7}},
        {5, {0, 1, 3, 6, 7}},          {4, {0, 1, 3, 6}},          {3, {1, 3, 6}},
    };
    for (const Case& test : cases) {
        for (const auto* palette : {&MultiRulesInfoUI::leftColor, &MultiRulesInfoUI::rightColor}) {
            EXPECT_EQ(MultiRulesInfoUI::SelectIdleColor(test.bars, *palette),
                      Colors(*palette, test.positions))
                << test.bars << " bars";
        }
    }
}

// Paytables of any length get a colour for every bar, never one read outside the palette.
TEST(MultiRulesInfoUITest, EveryColumnLengthHasColours) {
    // Zero bars still give colours, and more than eight bars give no more than eight.
    for (int bars = 0; bars <= 20; ++bars) {
        const auto colors = MultiRulesInfoUI::SelectIdleColor(bars, MultiRulesInfoUI::leftColor);
        EXPECT_FALSE(colors.empty()) << bars;
        EXPECT_LE(colors.size(), 8U);
    }
    EXPECT_EQ(MultiRulesInfoUI::SelectIdleColor(2, {"#ff0000"}).size(), 3U) << "a short palette is padded";
}

TEST(MultiRulesInfoUITest, TipScaleFollowsTheHandCount) {
    const std::pair<int, float> cases[] = {{1, 1.0F},  {3, 1.0F},  {5, 1.0F},
                                           {10, 0.8F}, {25, 0.6F}, {50, 0.35F}};
    for (const auto& [hands, scale] : cases) {
        // Scales such as 0.35 have no exact float form, hence the comparison with a tolerance.
        EXPECT_FLOAT_EQ(MultiHeadRewardShow::TipScale(hands), scale) << hands;
    }
}

} // namespace
