#pragma once

#include "engine/math/Vector2.h"

#include <algorithm>
#include <array>
#include <span>

namespace engine {

// The four corners of two triangles in a row that share an edge, as the software renderer
// pairs them; false when they share no edge.
inline bool ShareAnEdge(std::span<const int> first, std::span<const int> second,
                        std::array<int, 4>& corners) {
    int shared = 0;
    int unshared = -1;
    for (const int i : second) {
        if (std::find(first.begin(), first.end(), i) != first.end()) {
            ++shared;
        } else {
            unshared = i;
        }
    }
    if (shared != 2) {
        return false;
    }
    corners = {first[0], first[1], first[2], unshared};
    return true;
}

// Four points at the four distinct corners of an axis-aligned rectangle of some size.
inline bool IsAxisAlignedRectangle(const std::array<Vector2, 4>& points) {
    Vector2 low = points[0];
    Vector2 high = points[0];
    for (const Vector2& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    if (!(low.x < high.x && low.y < high.y)) {
        return false;
    }
    unsigned seen = 0;
    for (const Vector2& p : points) {
        const bool left = p.x == low.x;
        const bool bottom = p.y == low.y;
        if ((!left && p.x != high.x) || (!bottom && p.y != high.y)) {
            return false;
        }
        seen |= 1u << ((left ? 0 : 1) + (bottom ? 0 : 2));
    }
    return seen == 0b1111;
}

} // namespace engine
