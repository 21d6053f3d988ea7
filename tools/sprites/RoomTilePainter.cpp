/*
 * Composes a room's tile from its level alone: the catalogue gives the title and VIP flag, the
 * title's words give the colour, and the level picks the suits. The body, trim and disc go down
 * first, then the card fan, the title and, for VIP rooms, the badge, so later parts lie on top.
 * The title is the costly part: it is rendered once for each candidate line break, and the break
 * with the tallest lines is kept.
 */
#include "tools/sprites/RoomTilePainter.h"

#include "tools/common/SuitShape.h"
#include "tools/sprites/RoomCatalogue.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace tools {

namespace {

constexpr Color white = Color::Rgb(0xffffff);
constexpr Color gold = Color::Rgb(0xfcc419);
// This box, 268 by 86, serves both as the limit for the title's size and as the source of its
// centre, so moving it moves the text with it.
constexpr Box titleBox{16, 104, RoomTilePainter::width - 16, 190};

// Rooms of one paytable family share a colour, so a player finds the family at a glance.
Color ThemeOf(std::string_view title, bool vip) {
    const auto has = [title](std::string_view word) { return title.find(word) != std::string_view::npos; };
    // VIP goes first because those rooms reuse ordinary titles; level 39 would otherwise take the
    // colour of the deuces rooms.
    if (vip) {
        return Color::Rgb(0x2b2b2b);
    }
    // The order of these tests decides titles that hold several of the words: "DEUCES AND JOKER
    // POKER" counts as joker, "BONUS DEUCES WILD" as deuces, and "SUPER ACES BONUS POKER" as aces.
    if (has("JOKER")) {
        return Color::Rgb(0x6741d9);
    }
    if (has("DEUCES")) {
        return Color::Rgb(0x2b8a3e);
    }
    if (has("ACES")) {
        return Color::Rgb(0xc92a2a);
    }
    if (has("BONUS")) {
        return Color::Rgb(0x1864ab);
    }
    return Color::Rgb(0x0b7285);
}

// Splits on whitespace, so repeated spaces give no empty words and an empty title gives an empty
// list.
std::vector<std::string> Words(std::string_view title) {
    std::istringstream stream{std::string(title)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

// Joins the half-open range from..to with single spaces; an empty range gives an empty string.
std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
    std::string line;
    for (std::size_t i = from; i < to; ++i) {
        line += (i == from ? "" : " ") + words[i];
    }
    return line;
}

// Length in characters stands in for width here; the real width is only known once the text is
// rendered.
std::size_t LongestLine(const std::vector<std::string>& lines) {
    std::size_t longest = 0;
    for (const std::string& line : lines) {
        longest = std::max(longest, line.size());
    }
    return longest;
}

} // namespace

// Always offers the unbroken title, then the best split in two and in three, where best means the
// shortest longest line. "DOUBLE DOUBLE BONUS POKER" splits in two as 13 and 11 characters, and in
// three as 6, 6 and 11. On a tie the first split found stays.
std::vector<std::vector<std::string>> RoomTilePainter::LineBreaks(std::string_view title) {
    const std::vector<std::string> words = Words(title);
    const std::size_t n = words.size();
    std::vector<std::vector<std::string>> options{{Join(words, 0, n)}};
    std::vector<std::string> bestTwo;
    std::vector<std::string> bestThree;
    for (std::size_t a = 1; a < n; ++a) {
        const std::vector<std::string> two{Join(words, 0, a), Join(words, a, n)};
        if (bestTwo.empty() || LongestLine(two) < LongestLine(bestTwo)) {
            bestTwo = two;
        }
        for (std::size_t b = a + 1; b < n; ++b) {
            const std::vector<std::string> three{Join(words, 0, a), Join(words, a, b), Join(words, b, n)};
            if (bestThree.empty() || LongestLine(three) < LongestLine(bestThree)) {
                bestThree = three;
            }
        }
    }
    for (auto* option : {&bestTwo, &bestThree}) {
        // A one-word title has no split and a two-word title none in three; those options stay
        // empty and are left out.
        if (!option->empty()) {
            options.push_back(*option);
        }
    }
    return options;
}

Canvas RoomTilePainter::Tile(int level) {
    const bool vip = RoomCatalogue::IsVip(level);
    // Throws for a level outside the catalogue, before anything is drawn.
    const std::string_view title = RoomCatalogue::Title(level);
    const Color theme = ThemeOf(title, vip);
    const Color trim = vip ? gold : Color::Rgb(0xffd43b);
    Canvas tile(width, height);
    const Shape body = Shape::RoundedRect({0, 0, width, height}, 22);
    tile.Fill(body, Paint::Vertical(theme.Shaded(0.3f), theme.Shaded(-0.35f), 0, height));
    tile.Fill(Shape::Circle({150, 66}, 110), white.WithAlpha(40), 60);
    tile.Fill(Shape::RoundedRect({2.5f, 2.5f, width - 2.5f, height - 2.5f}, 20).Outline(5), trim);
    tile.Fill(Shape::Circle({36, 36}, 23), theme.Shaded(-0.5f));
    tile.Fill(Shape::Circle({36, 36}, 23).Outline(3), trim);
    DrawCardFan(tile, level);
    DrawTitle(tile, title);
    if (vip) {
        DrawVipBadge(tile);
    }
    return tile;
}

void RoomTilePainter::DrawCardFan(Canvas& tile, int level) {
    constexpr std::array<Suit, 4> suits{Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
    constexpr std::array<float, 3> angles{-0.32f, 0.0f, 0.32f};
    // The pivot lies below the cards, so turning by 0.32 radians, about 18 degrees, swings a
    // card's centre some 25 pixels sideways and spreads the fan at the top.
    const Point pivot{150, 140};
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // Takes three suits in a row from the cycle of four, so a fan never repeats a suit. Level
        // 1 shows hearts, clubs and diamonds; level 5 shows the same again.
        const Suit suit = suits[(static_cast<std::size_t>(level) + i) % suits.size()];
        const Shape card = Shape::RoundedRect({129, 30, 171, 88}, 6).Rotated(pivot, angles[i]);
        tile.Fill(card.Grown(2), Color::Rgb(0x000000, 70), 4);
        tile.Fill(card, white);
        tile.Fill(card.Outline(1.5f), Color::Rgb(0x868e96));
        // The suit turns about the same pivot as its card, which keeps it centred on the card's
        // face.
        tile.Fill(SuitShape::Make(suit, {150, 59}, 26).Rotated(pivot, angles[i]), SuitShape::ColourOf(suit));
    }
}

void RoomTilePainter::DrawTitle(Canvas& tile, std::string_view title) {
    const TextStyle style{FontWeight::Bold, white, 3, Color::Rgb(0x1a1a1a)};
    const float boxWidth = titleBox.x1 - titleBox.x0;
    const float boxHeight = titleBox.y1 - titleBox.y0;
    // The break that lets the text grow largest wins.
    Canvas best(1, 1);
    float bestLineHeight = 0;
    for (const auto& lines : LineBreaks(title)) {
        Canvas fitted = text.RenderFitted(lines, boxWidth, boxHeight, style);
        // Dividing by the number of lines makes the options comparable: two lines in 62 pixels
        // give 31 each and beat three lines in 84, which give 28. The strict comparison keeps the
        // option with fewer lines on a tie.
        const float lineHeight = static_cast<float>(fitted.Height()) / static_cast<float>(lines.size());
        if (lineHeight > bestLineHeight) {
            bestLineHeight = lineHeight;
            best = std::move(fitted);
        }
    }
    tile.DrawCentred(best, {(titleBox.x0 + titleBox.x1) / 2, (titleBox.y0 + titleBox.y1) / 2});
}

void RoomTilePainter::DrawVipBadge(Canvas& tile) {
    const Shape badge = Shape::RoundedRect({222, 14, 286, 44}, 12);
    tile.Fill(badge, Paint::Vertical(Color::Rgb(0xffe066), Color::Rgb(0xe8a200), 14, 44));
    tile.Fill(badge.Outline(2), Color::Rgb(0x7a5208));
    tile.DrawCentred(text.RenderFitted({"VIP"}, 50, 20, {FontWeight::Bold, Color::Rgb(0x3b2a05)}), {254, 29});
}

} // namespace tools
