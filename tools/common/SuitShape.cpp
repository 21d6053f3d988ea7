/*
 * Builds the card suit pips by uniting circles and polygons in a unit design space, then moves and
 * scales the result to the requested centre and size.
 */
#include "tools/common/SuitShape.h"

namespace tools {

namespace {

// Designed in a unit square from -1 to 1 (y down), then placed.
Shape Heart() {
    const Shape lobes = Shape::Circle({-0.47f, -0.42f}, 0.53f).Union(Shape::Circle({0.47f, -0.42f}, 0.53f));
    return lobes.Union(Shape::Polygon({{-0.975f, -0.25f}, {0.975f, -0.25f}, {0.0f, 0.92f}}));
}

// Shared by the spade and the club; its top edge at y = 0.2 lies inside both bodies, so the union
// shows no gap.
Shape Stem() {
    return Shape::Polygon({{-0.09f, 0.2f}, {0.09f, 0.2f}, {0.36f, 0.95f}, {-0.36f, 0.95f}});
}

Shape Spade() {
    const Shape lobes = Shape::Circle({-0.45f, 0.18f}, 0.47f).Union(Shape::Circle({0.45f, 0.18f}, 0.47f));
    const Shape point = Shape::Polygon({{-0.89f, 0.05f}, {0.89f, 0.05f}, {0.0f, -0.98f}});
    return lobes.Union(point).Union(Stem());
}

Shape Diamond() {
    return Shape::Polygon({{0.0f, -1.0f}, {0.76f, 0.0f}, {0.0f, 1.0f}, {-0.76f, 0.0f}});
}

Shape Club() {
    const Shape top = Shape::Circle({0.0f, -0.5f}, 0.42f);
    const Shape sides = Shape::Circle({-0.5f, 0.12f}, 0.42f).Union(Shape::Circle({0.5f, 0.12f}, 0.42f));
    // The small middle circle fills the hole between the three leaves, whose radius of 0.42 does
    // not reach the origin.
    return top.Union(sides).Union(Shape::Circle({0.0f, 0.0f}, 0.26f)).Union(Stem());
}

} // namespace

Shape SuitShape::Make(Suit suit, Point centre, float size) {
    // The design spans 2 units, so a size of 100 gives a scale of 50.
    const float scale = size / 2;
    switch (suit) {
    case Suit::Hearts:
        return Heart().Placed(centre, scale);
    case Suit::Spades:
        return Spade().Placed(centre, scale);
    case Suit::Diamonds:
        return Diamond().Placed(centre, scale);
    case Suit::Clubs:
        break;
    }
    return Club().Placed(centre, scale);
}

Color SuitShape::ColourOf(Suit suit) {
    return suit == Suit::Hearts || suit == Suit::Diamonds ? Color::Rgb(0xd01c24) : Color::Rgb(0x161616);
}

} // namespace tools
