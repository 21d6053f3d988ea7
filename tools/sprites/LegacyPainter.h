#pragma once

#include "tools/common/Canvas.h"
#include "tools/common/TextRenderer.h"

#include <string_view>

namespace tools {

// Paints the pictures of the older video poker screens: the card backs of the slave rows, one colour
// per game family, the variant titles, the draw-button face, the big-win banners and the light.
class LegacyPainter final {
public:
    static constexpr int backWidth = 150;
    static constexpr int backHeight = 210;
    static constexpr int backsPerFamily = 4;
    static constexpr int titleWidth = 360;
    static constexpr int titleHeight = 72;
    static constexpr int bannerCount = 3;

    explicit LegacyPainter(TextRenderer& text) : text(text) {}

    // family 1 (multi-strike), 2 (single hand) or 3 (multi-hand); index 1 to 4, a shade each.
    Canvas Back(int family, int index);
    Canvas Title(std::string_view title, int family);
    Canvas Draw();
    // 1 big win, 2 mega win, 3 super win.
    Canvas Banner(int index);
    Canvas Light();
    Canvas Sparkle();

private:
    TextRenderer& text;
};

} // namespace tools
