/*
 * Draws one app tile per call, taking its mark, name and colour from a fixed table and shading all
 * tones from that one colour.
 */
#include "tools/sprites/MoreGamesPainter.h"

#include <array>
#include <string>

namespace tools {

namespace {

struct AppLook {
    const char* mark;
    const char* name;
    std::uint32_t colour;
};

// Position 0 is index 1. Raising count without adding a row would leave null text pointers here.
constexpr std::array<AppLook, MoreGamesPainter::count> looks{{
    {"7", "SLOTS", 0xc92a2a},
    {"21", "CARDS", 0x2b8a3e},
    {"K", "KENO", 0x5f3dc4},
    {"\u2660", "SOLO", 0x1864ab},
    {"\u25CF", "WHEEL", 0xe8590c},
    {"\u2605", "STARS", 0xf08c00},
    {"B", "BALLS", 0x0b7285},
    {"\u2666", "GEMS", 0xa61e4d},
}};

} // namespace

// An index outside 1 to count throws. The mark's box ends at y 104 and the name's starts at 114,
// so they cannot meet.
Canvas MoreGamesPainter::Icon(int index) {
    const AppLook& look = looks.at(static_cast<std::size_t>(index - 1));
    const Color colour = Color::Rgb(look.colour);
    const Color white = Color::Rgb(0xffffff);
    Canvas icon(size, size);
    const Shape tile = Shape::RoundedRect({6, 6, 154, 154}, 30);
    icon.Fill(tile, Paint::Vertical(colour.Shaded(0.35f), colour.Shaded(-0.35f), 6, 154));
    icon.Fill(tile.Outline(4), white);
    icon.DrawCentred(
        text.RenderFitted({look.mark}, 100, 76, {FontWeight::Bold, white, 3, colour.Shaded(-0.5f)}),
        {80, 66});
    icon.DrawCentred(text.RenderFitted({look.name}, 120, 28, {FontWeight::Bold, white}), {80, 128});
    return icon;
}

} // namespace tools
