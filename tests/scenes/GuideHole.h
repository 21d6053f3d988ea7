#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "tutorials/HightLinghtMask.h"

#include <algorithm>
#include <optional>

namespace guidetest {

struct Box {
    engine::Vector2 min;
    engine::Vector2 max;
};

inline Box Ordered(engine::Vector2 a, engine::Vector2 b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// An object's rectangle in world space, where the pointer presses.
inline Box BoxOf(const engine::Object& object) {
    return Ordered(object.TransformPoint(object.RectMin()),
                   object.TransformPoint(object.RectMin() + object.RectSize()));
}

// The hole as the overlay draws it: the inner corners of its holed mesh, in world space.
inline std::optional<Box> DrawnHole(const HightLinghtMask& overlay) {
    const engine::Mesh& mesh = overlay.CurrentMesh();
    if (mesh.VertexCount() != 8) {
        return std::nullopt;
    }
    return Ordered(overlay.Owner().TransformPoint(mesh.vertices[4]),
                   overlay.Owner().TransformPoint(mesh.vertices[6]));
}

} // namespace guidetest
