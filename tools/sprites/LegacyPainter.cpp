/*
 * Builds each picture from scratch on a fresh canvas and returns it by value, so the methods share
 * nothing but the text renderer and can be called in any order. Layers go on from back to front: a
 * filled body, its decoration, then text and outline, and a later fill covers an earlier one. A
 * family number or banner index is turned into a table row by subtracting 1, and the lighter and
 * darker tones are shaded from that row's colour. Sizes are in canvas pixels, with y growing
 * downwards.
 */
#include "tools/sprites/LegacyPainter.h"

#include "tools/common/Paint.h"
#include "tools/common/Shape.h"

#include <array>
#include <cmath>
#include <string>

namespace tools {

namespace {

// The families' base colours: multi-strike red, single hand blue, multi-hand green.
constexpr std::array<std::uint32_t, 3> familyColours{0xb02a37, 0x1c5fa8, 0x2b8a3e};

// Families count from 1. The checked at() throws std::out_of_range for any other number; family 0
// wraps to a huge index and throws too.
Color FamilyColour(int family) {
    return Color::Rgb(familyColours.at(static_cast<std::size_t>(family - 1)));
}

struct BannerLook {
    const char* words;
    std::uint32_t colour;
};

// Row order is the banner number less 1. The array's size is tied to bannerCount: an extra row
// would not compile, while a raised count without a new row would leave a null words pointer.
constexpr std::array<BannerLook, LegacyPainter::bannerCount> banners{
    {{"BIG WIN", 0x2f9e44}, {"MEGA WIN", 0x1971c2}, {"SUPER WIN", 0xc2255c}}};

} // namespace

Canvas LegacyPainter::Back(int family, int index) {
    // Each pair of slave rows gets a lighter shade, so neighbouring groups read apart.
    const Color base = FamilyColour(family).Shaded(0.12f * static_cast<float>(index - 1));
    const Color white = Color::Rgb(0xffffff);
    Canvas back(backWidth, backHeight);
    const Shape card = Shape::RoundedRect({2, 2, backWidth - 2.0f, backHeight - 2.0f}, 14);
    // White covers the whole card first; the coloured panel starts 8 pixels further in, so the
    // white left around it forms the border.
    back.Fill(card, white);
    const Shape inner = Shape::RoundedRect({10, 10, backWidth - 10.0f, backHeight - 10.0f}, 9);
    back.Fill(inner, Paint::Vertical(base.Shaded(0.25f), base.Shaded(-0.3f), 10, backHeight - 10.0f));
    // The radii come out as 22, 36 and 50, all well inside the coloured panel, which is 130 wide.
    for (int ring = 0; ring < 3; ++ring) {
        const float radius = 22.0f + 14.0f * static_cast<float>(ring);
        back.Fill(Shape::Circle({backWidth / 2.0f, backHeight / 2.0f}, radius).Outline(3),
                  white.WithAlpha(90));
    }
    // The number must fit in 40 by 40, so it stays no wider than the innermost ring, which is 44
    // across.
    back.DrawCentred(
        text.RenderFitted({std::to_string(index)}, 40, 40, {FontWeight::Bold, white.WithAlpha(200)}),
        {backWidth / 2.0f, backHeight / 2.0f});
    back.Fill(card.Outline(2), base.Shaded(-0.5f));
    return back;
}

// A title of any length is scaled to a box of 330 by 50, which keeps it off the gold outline.
Canvas LegacyPainter::Title(std::string_view title, int family) {
    const Color base = FamilyColour(family);
    const Color gold = Color::Rgb(0xffd43b);
    Canvas picture(titleWidth, titleHeight);
    const Shape plate = Shape::RoundedRect({2, 2, titleWidth - 2.0f, titleHeight - 2.0f}, 18);
    picture.Fill(plate, Paint::Vertical(base.Shaded(0.3f), base.Shaded(-0.4f), 2, titleHeight - 2.0f));
    picture.Fill(plate.Outline(3), gold);
    picture.DrawCentred(text.RenderFitted({std::string(title)}, titleWidth - 30.0f, titleHeight - 22.0f,
                                          {FontWeight::Bold, Color::Rgb(0xffffff), 2, base.Shaded(-0.6f)}),
                        {titleWidth / 2.0f, titleHeight / 2.0f});
    return picture;
}

Canvas LegacyPainter::Draw() {
    constexpr int width = 200;
    constexpr int height = 80;
    const Color orange = Color::Rgb(0xf08c00);
    Canvas button(width, height);
    const Shape face = Shape::RoundedRect({2, 2, width - 2.0f, height - 2.0f}, 22);
    button.Fill(face, Paint::Vertical(orange.Shaded(0.35f), orange.Shaded(-0.3f), 2, height - 2.0f));
    button.Fill(face.Outline(3), orange.Shaded(-0.55f));
    button.DrawCentred(text.RenderFitted({"DRAW"}, width - 40.0f, height - 30.0f,
                                         {FontWeight::Bold, Color::Rgb(0xffffff), 2, orange.Shaded(-0.6f)}),
                       {width / 2.0f, height / 2.0f});
    return button;
}

Canvas LegacyPainter::Banner(int index) {
    constexpr int width = 560;
    constexpr int height = 170;
    // Index 1 reads row 0; an index outside 1 to bannerCount throws before any canvas is made.
    const BannerLook& look = banners.at(static_cast<std::size_t>(index - 1));
    const Color colour = Color::Rgb(look.colour);
    const Color gold = Color::Rgb(0xffd43b);
    Canvas banner(width, height);
    const Shape ribbon = Shape::RoundedRect({6, 20, width - 6.0f, height - 20.0f}, 40);
    banner.Fill(ribbon, Paint::Vertical(colour.Shaded(0.4f), colour.Shaded(-0.35f), 20, height - 20.0f));
    banner.Fill(ribbon.Outline(6), gold);
    for (const float x : {40.0f, width - 40.0f}) {
        banner.Fill(Shape::Star({x, height / 2.0f}, 26, 11, 5), gold);
    }
    // The text may be 410 wide, so around the centre at 280 it spans at most 75 to 485. The stars
    // reach in to 66 and 494, so the longest words still clear them.
    banner.DrawCentred(text.RenderFitted({look.words}, width - 150.0f, height - 70.0f,
                                         {FontWeight::Bold, Color::Rgb(0xffffff), 4, colour.Shaded(-0.6f)}),
                       {width / 2.0f, height / 2.0f});
    return banner;
}

Canvas LegacyPainter::Light() {
    constexpr int size = 256;
    const Point centre{size / 2.0f, size / 2.0f};
    Canvas light(size, size);
    // The glow fades to zero alpha at the circle's own radius, so no hard rim shows where the
    // circle ends.
    light.Fill(Shape::Circle(centre, size / 2.0f - 2),
               Paint::Radial(centre, size / 2.0f - 2, Color::Rgb(0xfff3bf, 230), Color::Rgb(0xffd43b, 0)));
    // Rays around the glow, so a spinning light reads as turning.
    constexpr int rays = 12;
    for (int ray = 0; ray < rays; ++ray) {
        // The rays stand 30 degrees apart. Ray 3, for example, has an angle of a quarter turn and
        // its tip at about (128, 252), 4 pixels from the bottom edge.
        const float angle = 6.2831853f * static_cast<float>(ray) / rays;
        const float across = 0.09f;
        const auto at = [&](float a, float r) {
            return Point{centre.x + r * std::cos(a), centre.y + r * std::sin(a)};
        };
        // Each ray is a thin triangle: two base corners at radius 30, about 5 pixels apart, and a
        // tip at radius 124. The base sits inside the bright part of the glow, so the ray seems to
        // grow out of it.
        light.Fill(
            Shape::Polygon({at(angle - across, 30), at(angle, size / 2.0f - 4), at(angle + across, 30)}),
            Color::Rgb(0xfff3bf, 150));
    }
    return light;
}

// A five-pointed star of the popup's corners; its points show it spinning.
Canvas LegacyPainter::Sparkle() {
    constexpr int size = 96;
    const Point centre{size / 2.0f, size / 2.0f};
    Canvas star(size, size);
    star.Fill(Shape::Star(centre, size / 2.0f - 2, 18, 5), Color::Rgb(0xffd43b));
    // The same star again with smaller radii, 34 and 10 against 46 and 18, leaves a darker gold
    // rim around a pale middle.
    star.Fill(Shape::Star(centre, size / 2.0f - 14, 10, 5), Color::Rgb(0xfff3bf));
    return star;
}

} // namespace tools
