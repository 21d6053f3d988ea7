/*
 * Paints a player picture from one of eight colour sets. Picture selects the set by index, then
 * lays background, shirt, neck, head and hair over each other inside a circle. The drawing is the
 * same for each index; only the colours differ.
 */
#include "tools/sprites/HeadPicPainter.h"

#include <array>

namespace tools {

namespace {

// The table below fills these fields by position, and as all four are of one type, a swapped pair
// would still compile.
struct Look {
    Color background;
    Color skin;
    Color hair;
    Color shirt;
};

constexpr std::array<Look, HeadPicPainter::count> looks{{
    {Color::Rgb(0x4dabf7), Color::Rgb(0xf1c27d), Color::Rgb(0x4a2c17), Color::Rgb(0x1864ab)},
    {Color::Rgb(0xff8787), Color::Rgb(0xe0ac69), Color::Rgb(0x1a1a1a), Color::Rgb(0xc92a2a)},
    {Color::Rgb(0x69db7c), Color::Rgb(0x8d5524), Color::Rgb(0x111111), Color::Rgb(0x2b8a3e)},
    {Color::Rgb(0xb197fc), Color::Rgb(0xffdbac), Color::Rgb(0xd4a017), Color::Rgb(0x6741d9)},
    {Color::Rgb(0xffd43b), Color::Rgb(0xc68642), Color::Rgb(0x5c3a1e), Color::Rgb(0xe8590c)},
    {Color::Rgb(0x66d9e8), Color::Rgb(0xf1c27d), Color::Rgb(0xa61e4d), Color::Rgb(0x0b7285)},
    {Color::Rgb(0xfaa2c1), Color::Rgb(0xffdbac), Color::Rgb(0x343a40), Color::Rgb(0xa61e4d)},
    {Color::Rgb(0xced4da), Color::Rgb(0xe0ac69), Color::Rgb(0x868e96), Color::Rgb(0x343a40)},
}};

} // namespace

Canvas HeadPicPainter::Picture(int index) {
    // Indexes past count wrap round: 8 gives entry 7 and 9 gives entry 0. The index must be at
    // least 1, since 0 would give a remainder of -1.
    const Look& look = looks[static_cast<std::size_t>((index - 1) % count)];
    const Shape frame = Shape::Circle({64, 64}, 62);
    Canvas picture(size, size);
    picture.Fill(frame,
                 Paint::Vertical(look.background.Shaded(0.3f), look.background.Shaded(-0.2f), 0, size));
    // Clipping to the frame keeps the shoulders from spilling outside the round picture.
    picture.Fill(Shape::Ellipse({64, 128}, 46, 38).Intersect(frame), look.shirt);
    picture.Fill(Shape::RoundedRect({54, 76, 74, 96}, 6), look.skin.Shaded(-0.1f));
    picture.Fill(Shape::Circle({64, 56}, 27), look.skin);
    // Hair: the top of a slightly larger head, cut off above the brow.
    picture.Fill(Shape::Circle({64, 52}, 29).Intersect(Shape::RoundedRect({0, 0, 128, 48}, 0)), look.hair);
    // The rim goes last, over the edges of the background and the shirt.
    picture.Fill(frame.Outline(4), Color::Rgb(0xffffff));
    return picture;
}

} // namespace tools
