/*
 * Makes the stock paints by wrapping a colour function of the point, with the arguments captured
 * by value.
 */
#include "tools/common/Paint.h"

#include <cmath>

namespace tools {

Paint Paint::Solid(Color colour) {
    return Paint([colour](Point) { return colour; });
}

Paint Paint::Vertical(Color top, Color bottom, float y0, float y1) {
    // y0 and y1 must differ, as their difference divides; from 10 to 30, y = 15 gives t = 0.25.
    return Paint([=](Point p) { return Color::Lerp(top, bottom, (p.y - y0) / (y1 - y0)); });
}

Paint Paint::Horizontal(Color left, Color right, float x0, float x1) {
    return Paint([=](Point p) { return Color::Lerp(left, right, (p.x - x0) / (x1 - x0)); });
}

Paint Paint::Radial(Point centre, float radius, Color inner, Color outer) {
    return Paint([=](Point p) {
        return Color::Lerp(inner, outer, std::hypot(p.x - centre.x, p.y - centre.y) / radius);
    });
}

} // namespace tools
