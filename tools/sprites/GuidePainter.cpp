/*
 * Paints the three tutorial sprites and returns them from All with their names and slicing
 * borders. Each picture has a fixed size and coordinates of its own and is built from back to
 * front, so moving a fill up or down changes what it hides. The palette above the methods is
 * shared: the arrow and the frame take the same golds, and the host uses the rest along with gold
 * buttons.
 */
#include "tools/sprites/GuidePainter.h"

namespace tools {

namespace {

constexpr Color gold = Color::Rgb(0xffd43b);
constexpr Color deepGold = Color::Rgb(0xe67700);
constexpr Color skin = Color::Rgb(0xf1c27d);
constexpr Color hair = Color::Rgb(0x3b2314);
constexpr Color shirt = Color::Rgb(0xf8f9fa);
constexpr Color waistcoat = Color::Rgb(0xa61e4d);
constexpr Color ink = Color::Rgb(0x212529);

} // namespace

std::vector<GuidePainter::Sprite> GuidePainter::All() const {
    return {{"host", Host(), 0}, {"arrow", Arrow(), 0}, {"frame", Frame(), 32}};
}

Canvas GuidePainter::Host() {
    Canvas host(240, 360);
    // Shoulders and body: shirt sleeves under a waistcoat, cut off at the waist.
    const Shape body = Shape::RoundedRect({22, 196, 218, 420}, 70);
    host.Fill(body, shirt);
    host.Fill(body.Outline(3), Color::Rgb(0xadb5bd));
    // The body and the waistcoat run down to 420 on a canvas 360 high, so their rounded lower ends
    // are cut off. The subtracted triangle is the neckline, through which the shirt painted before
    // shows.
    const Shape vest = Shape::RoundedRect({58, 200, 182, 420}, 40)
                           .Subtract(Shape::Polygon({{96, 196}, {144, 196}, {120, 270}}));
    host.Fill(vest, Paint::Vertical(waistcoat.Shaded(0.15f), waistcoat.Shaded(-0.35f), 200, 360));
    for (float y : {286.0f, 318.0f, 350.0f}) {
        host.Fill(Shape::Circle({120, y}, 5), gold);
    }
    // Neck, head, ears.
    host.Fill(Shape::RoundedRect({100, 150, 140, 206}, 12), skin.Shaded(-0.12f));
    host.Fill(Shape::Circle({72, 116}, 12), skin.Shaded(-0.08f));
    host.Fill(Shape::Circle({168, 116}, 12), skin.Shaded(-0.08f));
    // The head is painted after the neck and the ears: it covers the top of the neck and the inner
    // half of each ear.
    host.Fill(Shape::Ellipse({120, 108}, 48, 56), skin);
    // Hair swept to one side, above the brow.
    host.Fill(Shape::Ellipse({120, 82}, 52, 40).Intersect(Shape::RoundedRect({0, 0, 240, 92}, 0)), hair);
    // The hair before this stops at y 92, just above the brows that start at 94.
    host.Fill(Shape::Ellipse({96, 70}, 30, 16), hair.Shaded(0.15f));
    // A friendly face: eyes, brows and a smile.
    for (float x : {101.0f, 139.0f}) {
        host.Fill(Shape::Ellipse({x, 112}, 6, 8), ink);
        // The glint is shifted to the right in both eyes, not mirrored, as if from one light.
        host.Fill(Shape::Circle({x + 2, 109}, 2), Color::Rgb(0xffffff));
        host.Fill(Shape::RoundedRect({x - 11, 94, x + 11, 99}, 2.5f), hair);
    }
    // Taking a slightly higher ellipse out of the mouth leaves a crescent, 8 thick in the middle,
    // from y 140 to 148.
    host.Fill(Shape::Ellipse({120, 136}, 20, 12).Subtract(Shape::Ellipse({120, 129}, 22, 11)),
              Color::Rgb(0xc92a2a));
    host.Fill(Shape::Circle({86, 132}, 8), Color::Rgb(0xff8787, 90));
    host.Fill(Shape::Circle({154, 132}, 8), Color::Rgb(0xff8787, 90));
    // The bow tie.
    host.Fill(Shape::Polygon({{120, 206}, {88, 190}, {88, 222}}), ink);
    host.Fill(Shape::Polygon({{120, 206}, {152, 190}, {152, 222}}), ink);
    host.Fill(Shape::Circle({120, 206}, 8), ink.Shaded(0.2f));
    return host;
}

Canvas GuidePainter::Arrow() {
    Canvas arrow(96, 120);
    const Shape shape = Shape::Polygon({{30, 4}, {66, 4}, {66, 58}, {90, 58}, {48, 114}, {6, 58}, {30, 58}});
    // The grown, half-transparent copy goes down first, so only its border shows round the arrow.
    arrow.Fill(shape.Grown(3), Color::Rgb(0x000000, 110), 4);
    arrow.Fill(shape, Paint::Vertical(gold.Shaded(0.35f), deepGold, 4, 114));
    arrow.Fill(shape.Outline(3), Color::Rgb(0x7a3d00));
    return arrow;
}

Canvas GuidePainter::Frame() {
    Canvas frame(96, 96);
    const Box outer{6, 6, 90, 90};
    // Subtracting the inner box leaves a band 8 wide and keeps the middle unpainted. The curved
    // corners end by 22, inside the slicing border of 32, so the stretched edges are straight.
    const Shape ring = Shape::RoundedRect(outer, 14).Subtract(Shape::RoundedRect({14, 14, 82, 82}, 8));
    frame.Fill(ring.Grown(4), gold.WithAlpha(90), 6);
    frame.Fill(ring, Paint::Vertical(gold.Shaded(0.4f), deepGold, 6, 90));
    frame.Fill(Shape::RoundedRect(outer, 14).Outline(1.5f), Color::Rgb(0xfff3bf));
    return frame;
}

} // namespace tools
