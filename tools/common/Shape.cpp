/*
 * Builds 2D regions as signed distance functions paired with a bounding box. The primitives
 * compute a distance directly, while the combining and transforming methods wrap copies of their
 * operands' functions in a new lambda, so a result stays valid after its operands are gone. Each
 * query therefore runs down the whole chain of wrapped functions. The box is carried along
 * separately and has to be adjusted in step with the distance.
 */
#include "tools/common/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace tools {

namespace {

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

Box Merge(const Box& a, const Box& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Box Overlap(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Box Expanded(const Box& b, float amount) {
    return {b.x0 - amount, b.y0 - amount, b.x1 + amount, b.y1 + amount};
}

// Needs at least one point, since front() seeds the box; starting from a zero box instead would
// wrongly stretch it to the origin.
Box BoxOf(const std::vector<Point>& points) {
    Box box{points.front().x, points.front().y, points.front().x, points.front().y};
    for (const Point& p : points) {
        box = Merge(box, {p.x, p.y, p.x, p.y});
    }
    return box;
}

// Exact distance to a closed polygon with the even-odd rule for the sign.
float PolygonDistance(const std::vector<Point>& v, Point p) {
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    // j trails i by one and starts at the last corner, so the closing edge is measured without
    // repeating the first point.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const float ex = v[j].x - v[i].x;
        const float ey = v[j].y - v[i].y;
        const float wx = p.x - v[i].x;
        const float wy = p.y - v[i].y;
        // t is the nearest position along the edge, clamped so that points beyond an end measure
        // to the corner: on an edge from (0,0) to (10,0), the point (13,4) gives t = 1 and
        // distance 5.
        const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        best = std::min(best, Length(wx - ex * t, wy - ey * t));
        // One strict comparison at both ends counts a corner shared by two edges once, and it
        // rules out horizontal edges before the division below.
        const bool crosses = (v[i].y > p.y) != (v[j].y > p.y);
        if (crosses && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x) {
            inside = !inside;
        }
    }
    return inside ? -best : best;
}

} // namespace

Shape::Shape(Distance distance, Box bounds) : distance(std::move(distance)), bounds(bounds) {}

Shape Shape::Circle(Point centre, float radius) {
    return Shape([=](Point p) { return Length(p.x - centre.x, p.y - centre.y) - radius; },
                 {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius});
}

Shape Shape::Ellipse(Point centre, float radiusX, float radiusY) {
    // Scaled circle distance: exact on the axes and close enough elsewhere for one-pixel edges.
    const float scale = std::min(radiusX, radiusY);
    return Shape(
        [=](Point p) {
            return (Length((p.x - centre.x) / radiusX, (p.y - centre.y) / radiusY) - 1.0f) * scale;
        },
        {centre.x - radiusX, centre.y - radiusY, centre.x + radiusX, centre.y + radiusY});
}

Shape Shape::RoundedRect(Box box, float radius) {
    const float cx = (box.x0 + box.x1) / 2;
    const float cy = (box.y0 + box.y1) / 2;
    // Half extents of the inner box left after taking the radius off each side. For a 20 by 10 box
    // with radius 2 they are 8 and 3: a point on the middle of the right edge has qx = 2 and qy =
    // -3, giving 2 + 0 - 2 = 0, and the centre gives 0 - 3 - 2 = -5.
    const float hx = (box.x1 - box.x0) / 2 - radius;
    const float hy = (box.y1 - box.y0) / 2 - radius;
    return Shape(
        [=](Point p) {
            const float qx = std::abs(p.x - cx) - hx;
            const float qy = std::abs(p.y - cy) - hy;
            return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
        },
        box);
}

Shape Shape::Polygon(std::vector<Point> points) {
    const Box box = BoxOf(points);
    return Shape([v = std::move(points)](Point p) { return PolygonDistance(v, p); }, box);
}

Shape Shape::Star(Point centre, float outerRadius, float innerRadius, int points) {
    std::vector<Point> corners;
    constexpr float pi = 3.14159265f;
    for (int i = 0; i < points * 2; ++i) {
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        // Starts at -pi/2, which is up because y grows downwards, and alternates tips with
        // notches; five points give ten corners 36 degrees apart.
        const float angle = -pi / 2 + pi * static_cast<float>(i) / static_cast<float>(points);
        corners.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return Polygon(std::move(corners));
}

Shape Shape::Union(const Shape& other) const {
    return Shape([a = distance, b = other.distance](Point p) { return std::min(a(p), b(p)); },
                 Merge(bounds, other.bounds));
}

Shape Shape::Subtract(const Shape& other) const {
    // Negating b turns its inside out, so the maximum is negative only inside a and outside b.
    // Cutting cannot enlarge a, so its box still holds the result.
    return Shape([a = distance, b = other.distance](Point p) { return std::max(a(p), -b(p)); }, bounds);
}

Shape Shape::Intersect(const Shape& other) const {
    // Regions whose boxes do not meet get a box with x0 > x1 or y0 > y1.
    return Shape([a = distance, b = other.distance](Point p) { return std::max(a(p), b(p)); },
                 Overlap(bounds, other.bounds));
}

Shape Shape::Outline(float width) const {
    return Shape([a = distance, half = width / 2](Point p) { return std::abs(a(p)) - half; },
                 Expanded(bounds, width / 2));
}

Shape Shape::Grown(float amount) const {
    return Shape([a = distance, amount](Point p) { return a(p) - amount; }, Expanded(bounds, amount));
}

Shape Shape::Placed(Point centre, float scale) const {
    return Shape(
        [a = distance, centre, scale](Point p) {
            // The point goes back to design space and the distance is scaled up again, so edges
            // stay measured in pixels. With a unit circle at scale 50, a point 60 pixels from the
            // centre gives (1.2 - 1) * 50 = 10. The scale must be positive.
            return a({(p.x - centre.x) / scale, (p.y - centre.y) / scale}) * scale;
        },
        {centre.x + bounds.x0 * scale, centre.y + bounds.y0 * scale, centre.x + bounds.x1 * scale,
         centre.y + bounds.y1 * scale});
}

Shape Shape::Rotated(Point pivot, float radians) const {
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // The rotated box is not tight; a square around the pivot that holds every corner is.
    const float reach = std::max(
        {Length(bounds.x0 - pivot.x, bounds.y0 - pivot.y), Length(bounds.x1 - pivot.x, bounds.y0 - pivot.y),
         Length(bounds.x0 - pivot.x, bounds.y1 - pivot.y), Length(bounds.x1 - pivot.x, bounds.y1 - pivot.y)});
    return Shape(
        [a = distance, pivot, c, s](Point p) {
            const float dx = p.x - pivot.x;
            const float dy = p.y - pivot.y;
            // Turns the point backwards instead of the shape forwards. With y down, positive
            // radians turn the shape clockwise on screen: after a quarter turn, what was right of
            // the pivot lies below it.
            return a({pivot.x + dx * c + dy * s, pivot.y - dx * s + dy * c});
        },
        {pivot.x - reach, pivot.y - reach, pivot.x + reach, pivot.y + reach});
}

} // namespace tools
