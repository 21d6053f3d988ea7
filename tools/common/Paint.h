#pragma once

#include "tools/common/Color.h"
#include "tools/common/Shape.h"

#include <functional>

namespace tools {

// The colour a fill takes at each point: flat, or a gradient.
class Paint final {
public:
    using Source = std::function<Color(Point)>;

    explicit Paint(Source source) : source(std::move(source)) {}

    static Paint Solid(Color colour);
    // top at y = y0, bottom at y = y1, clamped outside.
    static Paint Vertical(Color top, Color bottom, float y0, float y1);
    static Paint Horizontal(Color left, Color right, float x0, float x1);
    // inner at the centre, outer at the radius and beyond.
    static Paint Radial(Point centre, float radius, Color inner, Color outer);

    Color At(Point p) const { return source(p); }

private:
    Source source;
};

} // namespace tools
