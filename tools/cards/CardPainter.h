#pragma once

#include "tools/common/Canvas.h"
#include "tools/common/SuitShape.h"
#include "tools/common/TextRenderer.h"

#include <string>

namespace tools {

// Paints card faces and the card back. The layout is made for small sizes (a 50-hand table
// shows cards at about 40 x 56 pixels): one large corner index, its suit beneath it and a
// large pip filling the rest, with no fine detail that would blur away.
class CardPainter final {
public:
    static constexpr int width = 150;
    static constexpr int height = 210;

    explicit CardPainter(TextRenderer& text) : text(text) {}

    // rank 1 is the Ace, 11 to 13 are Jack, Queen and King.
    Canvas Natural(int rank, Suit suit);
    Canvas WildDeuce(Suit suit);
    Canvas Joker();
    Canvas Back();

private:
    Canvas Blank(Color face);
    void DrawIndex(Canvas& card, const std::string& rank, Color colour);
    void DrawBanner(Canvas& card, const std::string& word, Color top, Color bottom);
    static std::string RankText(int rank);

    TextRenderer& text;
};

} // namespace tools
