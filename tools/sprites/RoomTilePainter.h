#pragma once

#include "tools/common/Canvas.h"
#include "tools/common/TextRenderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace tools {

// Paints the lobby's room tiles: a fan of cards over the room's title, coloured by the family of
// the paytable, the VIP rooms in black and gold. The disc at the top left is left empty for the
// tile's level number, which the lobby writes over it.
class RoomTilePainter final {
public:
    static constexpr int width = 300;
    static constexpr int height = 200;

    explicit RoomTilePainter(TextRenderer& text) : text(text) {}

    Canvas Tile(int level);

private:
    void DrawCardFan(Canvas& tile, int level);
    void DrawTitle(Canvas& tile, std::string_view title);
    void DrawVipBadge(Canvas& tile);
    // The ways to break a title over one to three lines, each balanced by length.
    static std::vector<std::vector<std::string>> LineBreaks(std::string_view title);

    TextRenderer& text;
};

} // namespace tools
