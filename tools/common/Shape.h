#pragma once

#include <functional>
#include <vector>

namespace tools {

struct Point {
    float x = 0;
    float y = 0;
};

// Axis-aligned box in pixels: [x0, x1) by [y0, y1).
struct Box {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;
};

// A 2D region given by its signed distance (in pixels, negative inside) and a box that holds it.
// Drawing by distance gives every edge the same one-pixel anti-aliasing, which keeps small
// sprites crisp when the game scales them down.
class Shape final {
public:
    using Distance = std::function<float(Point)>;

    Shape(Distance distance, Box bounds);

    static Shape Circle(Point centre, float radius);
    static Shape Ellipse(Point centre, float radiusX, float radiusY);
    static Shape RoundedRect(Box box, float radius);
    static Shape Polygon(std::vector<Point> points);
    // Points up; innerRadius sets how deep the notches between the points are.
    static Shape Star(Point centre, float outerRadius, float innerRadius, int points);

    float DistanceAt(Point p) const { return distance(p); }
    const Box& Bounds() const { return bounds; }

    Shape Union(const Shape& other) const;
    Shape Subtract(const Shape& other) const;
    Shape Intersect(const Shape& other) const;
    // A band of the given width centred on the edge.
    Shape Outline(float width) const;
    // Grows (positive) or shrinks (negative) the region by that many pixels.
    Shape Grown(float amount) const;
    // Maps the unit design space onto the canvas: p' = centre + p * scale.
    Shape Placed(Point centre, float scale) const;
    Shape Rotated(Point pivot, float radians) const;

private:
    Distance distance;
    Box bounds;
};

} // namespace tools
