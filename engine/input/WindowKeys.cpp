/*
 * Turns a window size into stored text and back, and picks the size to start with. StartSize reads
 * the text through ParseSize, falls back to the default, then caps the result.
 */
#include "engine/input/WindowKeys.h"

#include "engine/log/LogExcerpt.h"

#include <algorithm>
#include <charconv>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Digits only: no sign, no space, no leading plus, and nothing after them.
std::optional<int> ParseSide(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars accepts a minus, so it is refused by hand. Overflow arrives as an error, and the
    // end check refuses "800px", where reading stops at the p.
    if (digits.empty() || digits.front() == '-' || error != std::errc() ||
        end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::string WindowKeys::FormatSize(Size size) {
    return std::to_string(size.width) + "x" + std::to_string(size.height);
}

std::optional<WindowKeys::Size> WindowKeys::ParseSize(std::string_view text, Size largestDisplay) {
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" as the
    // height, which ParseSide refuses.
    const auto cross = text.find('x');
    const auto width = cross != std::string_view::npos ? ParseSide(text.substr(0, cross)) : std::nullopt;
    const auto height = cross != std::string_view::npos ? ParseSide(text.substr(cross + 1)) : std::nullopt;
    if (!width || !height || *width <= 0 || *height <= 0 || *width > largestDisplay.width ||
        *height > largestDisplay.height) {
        spdlog::warn("The stored window size \"{}\" is not a size that fits a display; using the default",
                     LogExcerpt(text));
        return std::nullopt;
    }
    return Size{*width, *height};
}

WindowKeys::Size WindowKeys::StartSize(std::optional<std::string_view> stored, Size defaultSize,
                                       Size largestDisplay, std::optional<Size> usableDisplay) {
    Size size = defaultSize;
    if (stored) {
        size = ParseSize(*stored, largestDisplay).value_or(defaultSize);
    }
    // Each side is capped alone, the default's too, so the aspect can change: 1920x1080 on a
    // usable 1280x1000 becomes 1280x1000.
    if (usableDisplay && usableDisplay->width > 0 && usableDisplay->height > 0) {
        size.width = std::min(size.width, usableDisplay->width);
        size.height = std::min(size.height, usableDisplay->height);
    }
    return size;
}

} // namespace engine
