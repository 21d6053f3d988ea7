#pragma once

#include "tools/common/Canvas.h"
#include "tools/common/TextRenderer.h"

#include <string>
#include <utility>
#include <vector>

namespace tools {

// Paints the bingo screens' pieces: the turning disc behind the called ball, a bonus-pool
// diamond slot, each bingo level's bet-screen title and round background, the power-up shop's
// background of each mode, and the video round's call board, pointing hand, menu and end
// buttons, three-ball offer and speed segments.
class BingoPainter final {
public:
    static constexpr int discSize = 192;
    static constexpr int slotSize = 48;
    static constexpr int titleWidth = 560;
    static constexpr int titleHeight = 110;
    static constexpr int backgroundWidth = 1334;
    static constexpr int backgroundHeight = 750;
    static constexpr int shopWidth = 1000;
    static constexpr int shopHeight = 620;

    explicit BingoPainter(TextRenderer& text) : text(text) {}

    // Every picture with its path below "Sprite/Bingo/".
    std::vector<std::pair<std::string, Canvas>> All();

private:
    Canvas BallDisc();
    Canvas DiamondSlot();
    Canvas Title(const std::string& caption, Color colour);
    Canvas Background(Color top, Color bottom);
    Canvas ShopBackground(Color colour);
    // The video round's pieces.
    Canvas Board();
    Canvas BoardCell();
    Canvas Hand();
    Canvas Button(const std::string& caption, Color colour, int width, int height);
    Canvas ThreeBalls();
    Canvas SpeedSegment();
    Canvas Arrow();

    TextRenderer& text;
};

} // namespace tools
