/*
 * Checks how a window size stored as text becomes the size the window opens with. StartSize gets
 * the stored text, a default, an upper limit and the display's usable area; it picks the stored
 * size or the default, then cuts it to the usable area. The log is captured as well, because a
 * refused text has to leave a line while an absent one stays silent. FormatSize and ParseSize are
 * then run as a pair, so what one writes the other must accept.
 */
#include "engine/input/WindowKeys.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using engine::WindowKeys;
using engine::testing::LogCapture;
using Size = WindowKeys::Size;

namespace {

constexpr Size defaultSize{1334, 750};
constexpr Size largest{2560, 1440};

// A stored size that is absurd falls back to the default with a log line; a sound one is kept,
// and either is made to fit the display the window opens on.
TEST(WindowKeys, StartSizeRefusesAbsurdStoredSizes) {
    struct Case {
        std::optional<std::string_view> stored;
        std::optional<Size> usable;
        Size expected;
        bool warned;
    };
    // Width and height are cut separately, so the aspect may change: the default 1334x750 on a
    // usable 1024x768 gives 1024x750.
    const Case cases[] = {
        {std::nullopt, std::nullopt, defaultSize, false},
        {"800x600", std::nullopt, {800, 600}, false},
        {"2560x1440", std::nullopt, {2560, 1440}, false},
        {"1x1", std::nullopt, {1, 1}, false},
        {"800x600", Size{1280, 500}, {800, 500}, false},
        {std::nullopt, Size{1024, 768}, {1024, 750}, false},
        {"0x600", std::nullopt, defaultSize, true},
        {"800x0", std::nullopt, defaultSize, true},
        {"-800x600", std::nullopt, defaultSize, true},
        {"800x-600", std::nullopt, defaultSize, true},
        {"2561x600", std::nullopt, defaultSize, true},
        {"800x1441", std::nullopt, defaultSize, true},
        {"99999999999x600", std::nullopt, defaultSize, true},
        {"", std::nullopt, defaultSize, true},
        {"800", std::nullopt, defaultSize, true},
        {"800x", std::nullopt, defaultSize, true},
        {"x600", std::nullopt, defaultSize, true},
        {"800X600", std::nullopt, defaultSize, true},
        {"800 x 600", std::nullopt, defaultSize, true},
        {" 800x600", std::nullopt, defaultSize, true},
        {"+800x600", std::nullopt, defaultSize, true},
        {"800x600x2", std::nullopt, defaultSize, true},
        {"800.5x600", std::nullopt, defaultSize, true},
        {"big", Size{1024, 768}, {1024, 750}, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.stored ? "\"" + std::string(*test.stored) + "\"" : "nothing stored");
        // A new capture for each case, so one case's warning is not counted for the next.
        LogCapture log;
        EXPECT_EQ(WindowKeys::StartSize(test.stored, defaultSize, largest, test.usable), test.expected);
        EXPECT_EQ(log.Text().find("using the default") != std::string::npos, test.warned) << log.Text();
    }
}

TEST(WindowKeys, FormattedSizeReadsBack) {
    // Covers both ends of the accepted range: 1x1, and a size equal to the limit, which is still
    // allowed.
    for (const Size size : {Size{1334, 750}, Size{1, 1}, Size{2560, 1440}}) {
        EXPECT_EQ(WindowKeys::ParseSize(WindowKeys::FormatSize(size), largest), size);
    }
}

} // namespace
