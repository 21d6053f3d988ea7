#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The window's size and full-screen state as the preference store keeps them between starts.
struct WindowKeys final {
    // The window's size in points, as "WxH" text; kept while it is not full screen.
    static constexpr std::string_view WindowSizeKey = "WindowSize";
    // 1 while the window is full screen, else 0.
    static constexpr std::string_view WindowFullScreenKey = "WindowFullScreen";

    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    static std::string FormatSize(Size size);
    // The stored text as a size that fits within `largestDisplay`; none, with a log line, for
    // anything else (not "WxH", zero, negative, larger than any display).
    static std::optional<Size> ParseSize(std::string_view text, Size largestDisplay);
    // The size a window starts at: the stored one (none when nothing is stored), else
    // `defaultSize`, then made to fit the display it opens on, when there is a real one.
    static Size StartSize(std::optional<std::string_view> stored, Size defaultSize, Size largestDisplay,
                          std::optional<Size> usableDisplay);
};

} // namespace engine
