#pragma once

#include "engine/math/Vector2.h"

namespace engine {

// Where text sits in its rectangle, or children in a layout group.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// The anchor as fractions of a rectangle: x 0 left to 1 right, y 0 bottom to 1 top.
constexpr Vector2 AnchorFraction(TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    if (index < 0 || index > static_cast<int>(TextAnchor::LowerRight)) {
        return {0.5f, 0.5f};
    }
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

} // namespace engine
