#pragma once

#include "engine/math/Vector2.h"

#include <algorithm>

namespace engine {

// An axis-aligned rectangle in screen space (origin bottom left, y up): clip areas and bounds.
struct FloatRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const FloatRect&) const = default;

    static constexpr FloatRect FromCorners(Vector2 min, Vector2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool Contains(Vector2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    // The common part; an empty rectangle (zero size) when they do not overlap.
    constexpr FloatRect Intersect(const FloatRect& o) const {
        const Vector2 low{std::max(x, o.x), std::max(y, o.y)};
        const Vector2 high{std::min(x + width, o.x + o.width), std::min(y + height, o.y + o.height)};
        return FromCorners(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
    }
};

} // namespace engine
