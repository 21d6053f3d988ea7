#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// The game's area inside a window: the reference resolution's aspect, as large as fits and
// centred, in the window's drawing pixels. The bars around it belong to no control, so the
// game's "screen" (layout, thresholds, screenshots) never changes shape with the window.
struct Letterbox final {
    // Pixels from the output's top left, as SDL counts; all zero for an empty output.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Letterbox Fit(int outputWidth, int outputHeight);

    // A point of the output (pixels from its top left) in screen space: from the area's
    // bottom left, y up. Points on the bars fall outside the area.
    Vector2 ToScreen(Vector2 outputPixel) const;

    bool operator==(const Letterbox&) const = default;
};

} // namespace engine
