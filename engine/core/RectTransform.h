#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// The rectangle layout of a UI object, relative to its parent's rectangle: anchors and pivot
// are fractions of a rectangle, size delta and anchored position are in reference pixels.
struct RectTransform {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{};
};

} // namespace engine
