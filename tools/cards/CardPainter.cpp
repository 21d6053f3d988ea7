/*
 * Composes playing cards in layers on a 150 x 210 canvas whose origin is the top left. Each public
 * method starts from Blank, which gives the rim and the face colour, and then paints the index,
 * suit shapes, stars or a banner over it. Later layers cover earlier ones, so the order of the
 * calls matters. The finished canvas is returned by value, and the text renderer is the only thing
 * the cards share.
 */
#include "tools/cards/CardPainter.h"

#include <cmath>

namespace tools {

namespace {

constexpr float cornerRadius = 12;
constexpr float border = 2;
// The middle of indexBox, (12 + 64) / 2; the two must change together or the rank and the pip
// below it drift apart.
constexpr float indexCentreX = 38;
constexpr Box indexBox{12, 12, 64, 64};
constexpr Point indexPipCentre{indexCentreX, 92};
constexpr float indexPipSize = 40;
constexpr Point bigPipCentre{92, 150};
constexpr float bigPipSize = 88;

constexpr Color borderColour = Color::Rgb(0x7d838c);
constexpr Color white = Color::Rgb(0xffffff);
constexpr Color faceCardTint = Color::Rgb(0xfbf1d6);
constexpr Color gold = Color::Rgb(0xc9a227);
constexpr Color wildTint = Color::Rgb(0xfff4c2);
constexpr Color jokerTint = Color::Rgb(0xf1e8fb);
constexpr Color jokerPurple = Color::Rgb(0x6a2fb0);

Box Inset(Box b, float amount) {
    return {b.x0 + amount, b.y0 + amount, b.x1 - amount, b.y1 - amount};
}

constexpr Box Whole() {
    return {0, 0, CardPainter::width, CardPainter::height};
}

} // namespace

// Ranks are not range-checked: a number without a letter of its own is printed as digits.
std::string CardPainter::RankText(int rank) {
    switch (rank) {
    case 1:
        return "A";
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    default:
        return std::to_string(rank);
    }
}

Canvas CardPainter::Blank(Color face) {
    Canvas card(width, height);
    // The whole card is filled with the border colour and the face is laid over it 2 pixels in.
    // Taking the same 2 off the radius, 12 to 10, keeps the two corners concentric and the rim
    // equally wide all round.
    card.Fill(Shape::RoundedRect(Whole(), cornerRadius), borderColour);
    card.Fill(Shape::RoundedRect(Inset(Whole(), border), cornerRadius - border), face);
    return card;
}

void CardPainter::DrawIndex(Canvas& card, const std::string& rank, Color colour) {
    const float boxWidth = indexBox.x1 - indexBox.x0;
    const float boxHeight = indexBox.y1 - indexBox.y0;
    // Ten box widths, 520 pixels, is far more than a rank needs, so the height of 52 alone decides
    // the glyph size.
    Canvas glyphs = text.RenderFitted({rank}, 10 * boxWidth, boxHeight, {FontWeight::Bold, colour});
    // "10" is squeezed rather than shrunk, so every index is equally tall.
    if (glyphs.Width() > boxWidth) {
        glyphs = glyphs.Reduced(static_cast<int>(boxWidth), glyphs.Height());
    }
    card.DrawCentred(glyphs, {indexCentreX, (indexBox.y0 + indexBox.y1) / 2});
}

void CardPainter::DrawBanner(Canvas& card, const std::string& word, Color top, Color bottom) {
    const Box band{8, 158, width - 8, 200};
    card.Fill(Shape::RoundedRect(band, 10), Paint::Vertical(top, bottom, band.y0, band.y1));
    card.Fill(Shape::RoundedRect(band, 10).Outline(2), bottom.Shaded(-0.35f));
    const TextStyle style{FontWeight::Bold, white, 2, bottom.Shaded(-0.5f)};
    // The margins leave the word 118 x 32 pixels inside the 134 x 42 band.
    card.DrawCentred(text.RenderFitted({word}, band.x1 - band.x0 - 16, band.y1 - band.y0 - 10, style),
                     {(band.x0 + band.x1) / 2, (band.y0 + band.y1) / 2});
}

Canvas CardPainter::Natural(int rank, Suit suit) {
    // The Ace is rank 1, so it gets the plain white face without the gold line.
    const bool faceCard = rank > 10;
    Canvas card = Blank(faceCard ? faceCardTint : white);
    if (faceCard) {
        card.Fill(Shape::RoundedRect(Inset(Whole(), 6), cornerRadius - 6).Outline(2), gold);
    }
    const Color colour = SuitShape::ColourOf(suit);
    DrawIndex(card, RankText(rank), colour);
    card.Fill(SuitShape::Make(suit, indexPipCentre, indexPipSize), colour);
    // The Ace's pip is a tenth larger, 96.8 instead of 88.
    const float pipSize = rank == 1 ? bigPipSize * 1.1f : bigPipSize;
    card.Fill(SuitShape::Make(suit, bigPipCentre, pipSize), colour);
    return card;
}

Canvas CardPainter::WildDeuce(Suit suit) {
    Canvas card = Blank(wildTint);
    const Color colour = SuitShape::ColourOf(suit);
    DrawIndex(card, "2", colour);
    card.Fill(SuitShape::Make(suit, indexPipCentre, indexPipSize), colour);
    card.Fill(SuitShape::Make(suit, {100, 104}, 70), colour);
    DrawBanner(card, "WILD", Color::Rgb(0xffa31a), Color::Rgb(0xd9480f));
    return card;
}

Canvas CardPainter::Joker() {
    Canvas card = Blank(jokerTint);
    const Point cornerStar{indexCentreX, (indexBox.y0 + indexBox.y1) / 2 + 2};
    card.Fill(Shape::Star(cornerStar, 28, 12, 5), jokerPurple);
    const Point bigStar{92, 100};
    card.Fill(Shape::Star(bigStar, 52, 22, 5),
              Paint::Vertical(Color::Rgb(0xffd43b), Color::Rgb(0xe8590c), bigStar.y - 52, bigStar.y + 44));
    card.Fill(Shape::Star(bigStar, 52, 22, 5).Outline(2.5f), Color::Rgb(0x8f3d05));
    DrawBanner(card, "JOKER", Color::Rgb(0x9b59d6), jokerPurple);
    return card;
}

Canvas CardPainter::Back() {
    Canvas card = Blank(white);
    const Box field = Inset(Whole(), 9);
    const Color light = Color::Rgb(0x2f6fd0);
    const Color dark = Color::Rgb(0x1d4c9c);
    // A diamond lattice: two shades alternating along both diagonals.
    card.Fill(Shape::RoundedRect(field, cornerRadius - 6), Paint([=](Point p) {
                  // u counts bands along one diagonal and v along the other. From (20.5, 20.5), u
                  // is 2 and v is 71, an odd sum and so dark; 7 right and 7 down u becomes 3 while
                  // v stays, which gives light. The 1000 keeps the second operand positive, since
                  // x - y goes no lower than about -210 on the card.
                  const int u = static_cast<int>(std::floor((p.x + p.y) / 14));
                  const int v = static_cast<int>(std::floor((p.x - p.y + 1000) / 14));
                  return (u + v) % 2 == 0 ? light : dark;
              }));
    card.Fill(Shape::RoundedRect(Inset(field, 5), cornerRadius - 9).Outline(2), Color::Rgb(0xdbe6f7));
    const Point centre{width / 2.0f, height / 2.0f};
    card.Fill(Shape::Circle(centre, 34), Color::Rgb(0x163a7d));
    card.Fill(Shape::Circle(centre, 34).Outline(4), gold);
    card.Fill(Shape::Star(centre, 24, 10, 5), gold);
    return card;
}

} // namespace tools
