/*
 * Paints the game's icons and returns them from All, each with the name it is known by. Each
 * method fills a new canvas of the common size from back to front, mostly ending with an outline
 * or a caption. Clock, AutoSelect and AddBall finish through DrawBadge, which adds a labelled pill
 * in the lower right corner. AutoSelect and NoPower share one lightning bolt.
 */
#include "tools/sprites/IconPainter.h"

#include <numbers>

namespace tools {

namespace {

// The coordinates in the methods are absolute and laid out round this point. They do not scale
// with the canvas size, so a different size would mean reworking the drawings.
constexpr Point centre{64, 64};
constexpr Color white = Color::Rgb(0xffffff);
constexpr Color gold = Color::Rgb(0xfcc419);
constexpr Color darkGold = Color::Rgb(0xa8730a);

// The bolt is kept in one place so that the filled one of AutoSelect and the hollow one of NoPower
// have the same form and position.
Shape LightningBolt() {
    return Shape::Polygon({{72, 14}, {34, 70}, {60, 70}, {50, 114}, {94, 52}, {67, 52}, {80, 14}});
}

} // namespace

std::vector<std::pair<std::string, Canvas>> IconPainter::All() {
    std::vector<std::pair<std::string, Canvas>> icons;
    icons.emplace_back("coin", Coin());
    icons.emplace_back("gem", Gem());
    icons.emplace_back("xp", Experience());
    icons.emplace_back("chest", Chest());
    icons.emplace_back("rocket", Rocket());
    icons.emplace_back("add_time", Clock());
    icons.emplace_back("bingo", BingoItem());
    icons.emplace_back("bingo_effect", BingoEffect());
    // The number goes into both the name and the badge: 3 gives auto_select_3 with a label of x3.
    for (int count = 1; count <= 4; ++count) {
        icons.emplace_back("auto_select_" + std::to_string(count), AutoSelect(count));
    }
    icons.emplace_back("add_ball", AddBall());
    icons.emplace_back("lock", Lock());
    icons.emplace_back("no_power", NoPower());
    icons.emplace_back("dollar", Dollar());
    icons.emplace_back("settings", Settings());
    icons.emplace_back("mail", Mail());
    icons.emplace_back("add", Add());
    icons.emplace_back("pencil", Pencil());
    icons.emplace_back("star", Star());
    icons.emplace_back("crown", Crown());
    return icons;
}

// Paints onto an icon that is already drawn, so it has to be called last or the picture would
// cover the badge. The corner radius of 19 is half the height of 38, which rounds the ends fully.
// The label's centre, (95, 103), is the middle of the box, so moving the box means moving the
// label and the gradient limits too.
void IconPainter::DrawBadge(Canvas& icon, const std::string& label, Color colour) {
    const Shape badge = Shape::RoundedRect({66, 84, 124, 122}, 19);
    icon.Fill(badge, Paint::Vertical(colour.Shaded(0.25f), colour.Shaded(-0.2f), 84, 122));
    icon.Fill(badge.Outline(3), white);
    icon.DrawCentred(text.RenderFitted({label}, 46, 26, {FontWeight::Bold, white}), {95, 103});
}

Canvas IconPainter::Coin() {
    Canvas icon(size, size);
    // The gradient's centre lies up and to the left of the coin's, which puts the bright spot off
    // centre and makes the disc look domed.
    icon.Fill(Shape::Circle(centre, 58), Paint::Radial({48, 42}, 80, Color::Rgb(0xffe58f), darkGold));
    icon.Fill(Shape::Circle(centre, 45).Outline(4), darkGold.Shaded(-0.1f));
    icon.DrawCentred(text.RenderFitted({"$"}, 60, 62, {FontWeight::Bold, darkGold.Shaded(-0.2f)}), centre);
    return icon;
}

Canvas IconPainter::Gem() {
    Canvas icon(size, size);
    const Color light = Color::Rgb(0x99e9f2);
    const Color mid = Color::Rgb(0x22b8cf);
    const Color deep = Color::Rgb(0x1864ab);
    // The whole gem is filled first and the five facets then cover it completely, so a thin gap
    // along a shared edge shows the gem's own colour and not what lies behind it. The facets meet
    // at (64, 46). Moving a corner means changing this polygon, the facets that touch it and the
    // outline at the end.
    icon.Fill(Shape::Polygon({{12, 46}, {36, 18}, {92, 18}, {116, 46}, {64, 116}}), mid);
    icon.Fill(Shape::Polygon({{36, 18}, {64, 46}, {12, 46}}), light);
    icon.Fill(Shape::Polygon({{92, 18}, {116, 46}, {64, 46}}), mid.Shaded(-0.15f));
    icon.Fill(Shape::Polygon({{36, 18}, {92, 18}, {64, 46}}), light.Shaded(0.4f));
    icon.Fill(Shape::Polygon({{12, 46}, {64, 46}, {64, 116}}), mid.Shaded(0.1f));
    icon.Fill(Shape::Polygon({{64, 46}, {116, 46}, {64, 116}}), deep);
    icon.Fill(Shape::Polygon({{12, 46}, {36, 18}, {92, 18}, {116, 46}, {64, 116}}).Outline(3),
              deep.Shaded(-0.3f));
    return icon;
}

Canvas IconPainter::Experience() {
    Canvas icon(size, size);
    const Shape star = Shape::Star({64, 68}, 60, 30, 5);
    // The gradient starts at y 8, which is the star's centre at 68 less its outer radius of 60.
    icon.Fill(star, Paint::Vertical(Color::Rgb(0x74c0fc), Color::Rgb(0x1864ab), 8, 118));
    icon.Fill(star.Outline(3), Color::Rgb(0x0b3d7a));
    icon.DrawCentred(text.RenderFitted({"XP"}, 56, 30, {FontWeight::Bold, white, 3, Color::Rgb(0x0b3d7a)}),
                     {64, 74});
    return icon;
}

Canvas IconPainter::Chest() {
    Canvas icon(size, size);
    const Color wood = Color::Rgb(0xa0612b);
    icon.Fill(Shape::RoundedRect({14, 58, 114, 112}, 6), Paint::Vertical(wood, wood.Shaded(-0.35f), 58, 112));
    // The lid reaches down to 62 and so overlaps the box, which starts at 58. The gold strip from
    // 56 to 64 is painted later and hides the seam.
    icon.Fill(Shape::RoundedRect({14, 22, 114, 62}, 18), Paint::Vertical(wood.Shaded(0.2f), wood, 22, 62));
    for (const float x : {28.0f, 92.0f}) {
        icon.Fill(Shape::RoundedRect({x, 22, x + 10, 112}, 2), gold);
    }
    icon.Fill(Shape::RoundedRect({12, 56, 116, 64}, 3), gold);
    // The lock plate comes after the strip and the keyhole after the plate, as each lies on top of
    // the one before.
    icon.Fill(Shape::RoundedRect({52, 48, 76, 78}, 5), Paint::Vertical(gold, darkGold, 48, 78));
    icon.Fill(Shape::Circle({64, 59}, 4).Union(Shape::Polygon({{61, 60}, {67, 60}, {68, 71}, {60, 71}})),
              Color::Rgb(0x3b2412));
    icon.Fill(Shape::RoundedRect({14, 22, 114, 112}, 6).Outline(3), Color::Rgb(0x4a2a10));
    return icon;
}

Canvas IconPainter::Rocket() {
    Canvas icon(size, size);
    // Drawn upright around the centre, then tilted so it flies up and to the right.
    const float tilt = std::numbers::pi_v<float> / 4;
    // Each part turns about the same point by the same angle, so the parts stay together as they
    // would upright. Only shapes pass through here: the coordinates given to a Paint are not
    // turned.
    const auto tilted = [&](const Shape& shape) { return shape.Rotated(centre, tilt); };
    // The flame is painted before the body, which ends at y 94 when upright and so covers the
    // flame's first 2 units.
    icon.Fill(tilted(Shape::Polygon({{54, 92}, {74, 92}, {64, 124}})),
              Paint::Radial({64, 96}, 40, Color::Rgb(0xffe066), Color::Rgb(0xf76707)));
    icon.Fill(tilted(Shape::Polygon({{44, 70}, {30, 96}, {50, 92}})), Color::Rgb(0xe03131));
    icon.Fill(tilted(Shape::Polygon({{84, 70}, {98, 96}, {78, 92}})), Color::Rgb(0xe03131));
    // The rectangle cuts the ellipse off at y 94, which gives the rocket a flat tail below its
    // pointed-looking nose at 14.
    const Shape body = Shape::Ellipse({64, 58}, 20, 44).Intersect(Shape::RoundedRect({40, 0, 88, 94}, 4));
    icon.Fill(tilted(body), Paint::Horizontal(white, Color::Rgb(0xadb5bd), 30, 100));
    icon.Fill(tilted(body).Outline(2.5f), Color::Rgb(0x495057));
    icon.Fill(tilted(Shape::Circle({64, 50}, 10)), Color::Rgb(0x4dabf7));
    icon.Fill(tilted(Shape::Circle({64, 50}, 10)).Outline(3), Color::Rgb(0x495057));
    return icon;
}

Canvas IconPainter::Clock() {
    Canvas icon(size, size);
    // The face sits left of the canvas centre, which leaves more of it clear of the badge.
    const Point face{58, 64};
    icon.Fill(Shape::Circle(face, 52), Paint::Vertical(Color::Rgb(0x4dabf7), Color::Rgb(0x1864ab), 12, 116));
    icon.Fill(Shape::Circle(face, 41), white);
    // Both hands are 6 wide and cross at the face's centre. The upright one reaches 32 from it and
    // the level one 26, so the clock shows three; the red hub then covers the joint.
    icon.Fill(Shape::RoundedRect({55, 32, 61, 67}, 3), Color::Rgb(0x212529));
    icon.Fill(Shape::RoundedRect({55, 61, 84, 67}, 3), Color::Rgb(0x212529));
    icon.Fill(Shape::Circle(face, 5), Color::Rgb(0xe03131));
    DrawBadge(icon, "+", Color::Rgb(0x37b24d));
    return icon;
}

Canvas IconPainter::BingoItem() {
    Canvas icon(size, size);
    // With 14 points and radii of 62 and 48 the star is shallow enough to read as a burst, and
    // leaves a broad middle for the caption.
    const Shape burst = Shape::Star(centre, 62, 48, 14);
    icon.Fill(burst, Paint::Radial(centre, 62, Color::Rgb(0xff8787), Color::Rgb(0xc92a2a)));
    icon.Fill(burst.Outline(3), gold);
    icon.DrawCentred(text.RenderFitted({"BINGO"}, 94, 40, {FontWeight::Bold, white, 3, Color::Rgb(0x7a1010)}),
                     centre);
    return icon;
}

Canvas IconPainter::BingoEffect() {
    Canvas icon(size, size);
    // The translucent disc goes under the star, so it shows only between and around the points.
    icon.Fill(Shape::Circle(centre, 50), Color::Rgb(0xffe066, 150), 24);
    const Shape star = Shape::Star(centre, 50, 22, 5);
    icon.Fill(star, Paint::Radial({64, 56}, 56, Color::Rgb(0xfff3bf), Color::Rgb(0xf59f00)));
    icon.Fill(star.Outline(3), Color::Rgb(0xd9480f));
    return icon;
}

Canvas IconPainter::AutoSelect(int count) {
    Canvas icon(size, size);
    const Color violet = Color::Rgb(0x7048e8);
    // The disc has the same centre and radius as the one in NoPower, so the two icons line up when
    // one takes the other's place.
    icon.Fill(Shape::Circle({60, 62}, 54),
              Paint::Radial({46, 42}, 84, violet.Shaded(0.4f), violet.Shaded(-0.4f)));
    icon.Fill(Shape::Circle({60, 62}, 54).Outline(3), white);
    icon.Fill(LightningBolt(), gold);
    icon.Fill(LightningBolt().Outline(2.5f), darkGold);
    DrawBadge(icon, "x" + std::to_string(count), Color::Rgb(0xf76707));
    return icon;
}

Canvas IconPainter::AddBall() {
    Canvas icon(size, size);
    // The ball's centre is moved up and to the left, away from the badge. The letter is centred on
    // this point too, so it follows when the ball moves.
    const Point ball{58, 60};
    icon.Fill(Shape::Circle(ball, 52),
              Paint::Radial({44, 42}, 76, Color::Rgb(0x74c0fc), Color::Rgb(0x1864ab)));
    icon.Fill(Shape::Circle(ball, 33), white);
    icon.DrawCentred(text.RenderFitted({"B"}, 40, 36, {FontWeight::Bold, Color::Rgb(0x1864ab)}), ball);
    DrawBadge(icon, "+1", Color::Rgb(0x37b24d));
    return icon;
}

Canvas IconPainter::Lock() {
    Canvas icon(size, size);
    // The outline of a rounded rectangle gives a closed loop 12 thick, and the intersection keeps
    // only the part above y 64, which leaves an arch. The body starts at 54 and is painted
    // afterwards, so it hides the cut ends. The gradient from 28 to 100 goes 6 beyond the
    // rectangle on each side, half the loop's thickness.
    const Shape shackle = Shape::RoundedRect({34, 12, 94, 84}, 30)
                              .Outline(12)
                              .Intersect(Shape::RoundedRect({0, 0, 128, 64}, 0));
    icon.Fill(shackle, Paint::Horizontal(Color::Rgb(0xdee2e6), Color::Rgb(0x868e96), 28, 100));
    const Shape body = Shape::RoundedRect({22, 54, 106, 118}, 12);
    icon.Fill(body, Paint::Vertical(gold, darkGold, 54, 118));
    icon.Fill(body.Outline(3), Color::Rgb(0x7a5208));
    // Circle and slot are joined into one keyhole shape, so a single fill paints both.
    icon.Fill(Shape::Circle({64, 78}, 9).Union(Shape::Polygon({{59, 80}, {69, 80}, {71, 102}, {57, 102}})),
              Color::Rgb(0x3b2a05));
    return icon;
}

Canvas IconPainter::NoPower() {
    Canvas icon(size, size);
    icon.Fill(Shape::Circle({60, 62}, 54), Color::Rgb(0x495057, 220));
    icon.Fill(Shape::Circle({60, 62}, 54).Outline(3), Color::Rgb(0xadb5bd));
    // Only the bolt's outline is painted, so the grey disc shows through it and the icon looks
    // switched off.
    icon.Fill(LightningBolt().Outline(4), Color::Rgb(0xadb5bd));
    return icon;
}

Canvas IconPainter::Dollar() {
    Canvas icon(size, size);
    const Color green = Color::Rgb(0x2f9e44);
    const Shape note = Shape::RoundedRect({8, 30, 120, 98}, 10);
    icon.Fill(note, Paint::Vertical(Color::Rgb(0x8ce99a), green, 30, 98));
    // The inner frame keeps 8 from the edge of the note on all four sides, so both boxes should
    // change together.
    icon.Fill(Shape::RoundedRect({16, 38, 112, 90}, 6).Outline(3), Color::Rgb(0x1b5e20));
    icon.Fill(Shape::Circle(centre, 24), Color::Rgb(0xd3f9d8));
    icon.DrawCentred(text.RenderFitted({"$"}, 34, 40, {FontWeight::Bold, Color::Rgb(0x1b5e20)}), centre);
    icon.Fill(note.Outline(3), Color::Rgb(0x1b5e20));
    return icon;
}

Canvas IconPainter::Settings() {
    Canvas icon(size, size);
    // The gear is built as a single shape before anything is painted, so the outline follows the
    // teeth and the hole without lines where the parts join.
    Shape gear = Shape::Circle(centre, 40);
    for (int tooth = 0; tooth < 8; ++tooth) {
        const float angle = static_cast<float>(tooth) * std::numbers::pi_v<float> / 4;
        // The tooth is described at the top and turned into place: tooth 2 turns by a quarter. It
        // spans y 6 to 40 while the disc's top is at 24, so the two overlap and the union has no
        // gap.
        gear = gear.Union(Shape::RoundedRect({54, 6, 74, 40}, 4).Rotated(centre, angle));
    }
    gear = gear.Subtract(Shape::Circle(centre, 17));
    icon.Fill(gear, Paint::Vertical(Color::Rgb(0xf1f3f5), Color::Rgb(0x868e96), 6, 122));
    icon.Fill(gear.Outline(3), Color::Rgb(0x343a40));
    return icon;
}

Canvas IconPainter::Mail() {
    Canvas icon(size, size);
    const Shape envelope = Shape::RoundedRect({10, 28, 118, 100}, 8);
    icon.Fill(envelope, Paint::Vertical(white, Color::Rgb(0xdee2e6), 28, 100));
    // Only the triangle's outline is used, which draws the fold lines of the flap. Clipping to the
    // envelope keeps the thick line from sticking out, and the envelope's own outline then goes
    // over its ends.
    const Shape flap = Shape::Polygon({{14, 32}, {114, 32}, {64, 72}}).Outline(5);
    icon.Fill(flap.Intersect(envelope), Color::Rgb(0x4dabf7));
    icon.Fill(envelope.Outline(4), Color::Rgb(0x1864ab));
    return icon;
}

Canvas IconPainter::Add() {
    Canvas icon(size, size);
    const Color green = Color::Rgb(0x37b24d);
    icon.Fill(Shape::Circle(centre, 56), Paint::Vertical(green.Shaded(0.3f), green.Shaded(-0.3f), 8, 120));
    icon.Fill(Shape::Circle(centre, 56).Outline(4), white);
    // The two bars are 20 wide and 72 long, both centred on 64, so the plus is even in both
    // directions.
    icon.Fill(Shape::RoundedRect({54, 28, 74, 100}, 6).Union(Shape::RoundedRect({28, 54, 100, 74}, 6)),
              white);
    return icon;
}

Canvas IconPainter::Pencil() {
    Canvas icon(size, size);
    // The angle is the opposite of the rocket's. The point, drawn at the bottom at (64, 122),
    // swings to the lower right, to about (105, 105).
    const float tilt = -std::numbers::pi_v<float> / 4;
    const auto tilted = [&](const Shape& shape) { return shape.Rotated(centre, tilt); };
    icon.Fill(tilted(Shape::RoundedRect({50, 6, 78, 92}, 4)), Paint::Horizontal(gold, darkGold, 50, 78));
    icon.Fill(tilted(Shape::RoundedRect({50, 6, 78, 22}, 4)), Color::Rgb(0xf06595));
    icon.Fill(tilted(Shape::Polygon({{50, 92}, {78, 92}, {64, 122}})), Color::Rgb(0xffe8cc));
    // The lead follows the slope of the wood: at y 111, 11 of the cone's 30 units remain, so its
    // half width is 14 x 11 / 30, or about 5, which gives 59 to 69.
    icon.Fill(tilted(Shape::Polygon({{59, 111}, {69, 111}, {64, 122}})), Color::Rgb(0x343a40));
    icon.Fill(tilted(Shape::RoundedRect({50, 6, 78, 92}, 4)).Outline(2.5f), Color::Rgb(0x5c3d06));
    return icon;
}

Canvas IconPainter::Star() {
    Canvas icon(size, size);
    const Shape star = Shape::Star({64, 66}, 60, 26, 5);
    // The gradient starts at y 6, the star's centre at 66 less its outer radius of 60.
    icon.Fill(star, Paint::Vertical(Color::Rgb(0xfff3bf), gold, 6, 122));
    icon.Fill(star.Outline(4), darkGold);
    return icon;
}

Canvas IconPainter::Crown() {
    Canvas icon(size, size);
    // The points end at y 100 and the base band starts at 96. This overlap makes the union one
    // piece, so the outline runs round the whole crown and not between points and band.
    const Shape crown =
        Shape::Polygon({{10, 34}, {38, 62}, {64, 18}, {90, 62}, {118, 34}, {106, 100}, {22, 100}})
            .Union(Shape::RoundedRect({20, 96, 108, 116}, 4));
    icon.Fill(crown, Paint::Vertical(Color::Rgb(0xffe58f), darkGold, 18, 116));
    icon.Fill(crown.Outline(4), darkGold.Shaded(-0.3f));
    // The jewels go on after the fill and the outline, the outer two at 26 on either side of the
    // middle, below the notches at x 38 and 90.
    for (const Point jewel : {Point{64, 78}, Point{38, 82}, Point{90, 82}}) {
        icon.Fill(Shape::Circle(jewel, 7), Color::Rgb(0xe03131));
    }
    return icon;
}

} // namespace tools
