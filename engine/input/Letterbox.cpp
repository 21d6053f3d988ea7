#include "engine/input/Letterbox.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) {
        return {};
    }
    const Vector2 reference = Screen::referenceResolution;
    const double scale = std::min(outputWidth / double{reference.x}, outputHeight / double{reference.y});
    // The side that fits is taken whole, so a window of the game's own aspect has no bars.
    const int width = std::clamp(static_cast<int>(std::lround(reference.x * scale)), 1, outputWidth);
    const int height = std::clamp(static_cast<int>(std::lround(reference.y * scale)), 1, outputHeight);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

Vector2 Letterbox::ToScreen(Vector2 outputPixel) const {
    return {outputPixel.x - static_cast<float>(x), static_cast<float>(y + height) - outputPixel.y};
}

} // namespace engine
