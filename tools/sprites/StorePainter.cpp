/*
 * Produces the shop and advert pictures together with their resource paths. All() is the single
 * way in: it runs over the ranks and gathers what the private painters return. Coin and gem packs
 * share one layout routine, which works out the size and place of every piece in a heap and hands
 * each to a callback that draws it. The adverts differ only in colours and words, chosen by one
 * flag.
 */
#include "tools/sprites/StorePainter.h"

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

const Color gold = Color::Rgb(0xf5c542);
const Color darkGold = Color::Rgb(0xa8741a);
const Color white = Color::Rgb(0xffffff);

// Heaps of 15, 10, 6, 3 and 1 pieces: triangles with rows of 5 down to 1 piece at the bottom.
int RowsFor(int rank) {
    // The 6 is packCount plus 1, so the two must change together; a rank of 6 would give no rows
    // and an empty picture.
    return 6 - rank;
}

// Neighbours stand 1.5 radii apart, so a bottom row of n pieces is 1.5n + 0.5 radii wide, and that
// must fill 140 pixels. Five pieces give a radius of 17.5. A single piece would get 70, so the cap
// of 44 holds it down.
float PieceRadius(int rows) {
    return std::min(44.0f, 140.0f / (1.5f * static_cast<float>(rows) + 0.5f));
}

// Lays rows from the bottom up, each one piece shorter and centred on x 80, so upper pieces
// overlap lower ones. With 5 rows the first piece is centred at (27.5, 132.5) and touches x 10 and
// y 150. The fixed 80 and 150 assume a canvas of 160.
template <class Draw> void Heap(int rows, Draw draw) {
    const float radius = PieceRadius(rows);
    for (int row = 0; row < rows; ++row) {
        const int inRow = rows - row;
        const float y = 150 - radius - static_cast<float>(row) * radius * 1.3f;
        for (int i = 0; i < inRow; ++i) {
            const float x = 80 + (static_cast<float>(i) - static_cast<float>(inRow - 1) / 2) * radius * 1.5f;
            draw(Point{x, y}, radius);
        }
    }
}

} // namespace

std::vector<std::pair<std::string, Canvas>> StorePainter::All() {
    std::vector<std::pair<std::string, Canvas>> all;
    // The file numbers are the ranks, so coins_1 and gems_1 are the biggest heaps.
    for (int rank = 1; rank <= packCount; ++rank) {
        all.emplace_back("Sprite/Shop/coins_" + std::to_string(rank), CoinPack(rank));
        all.emplace_back("Sprite/Shop/gems_" + std::to_string(rank), GemPack(rank));
    }
    all.emplace_back("Sprite/HouseAds/interstitial", Advert(false));
    all.emplace_back("Sprite/HouseAds/rewarded", Advert(true));
    all.emplace_back("Sprite/UI/close", Close());
    all.emplace_back("Sprite/UI/selected", Selected());
    return all;
}

Canvas StorePainter::CoinPack(int rank) {
    Canvas pack(packSize, packSize);
    Heap(RowsFor(rank), [&](Point c, float radius) {
        // The gradient's centre is shifted up and left, which lights the coin from that side. Its
        // radius of 1.6 reaches past the farthest rim point, about 1.47 radii away, so the whole
        // coin lies within the gradient.
        pack.Fill(Shape::Circle(c, radius), Paint::Radial({c.x - radius / 3, c.y - radius / 3}, radius * 1.6f,
                                                          Color::Rgb(0xffe58f), darkGold));
        pack.Fill(Shape::Circle(c, radius * 0.75f).Outline(2), darkGold.Shaded(-0.15f));
    });
    return pack;
}

Canvas StorePainter::GemPack(int rank) {
    Canvas pack(packSize, packSize);
    const Color mid = Color::Rgb(0x22b8cf);
    const Color deep = Color::Rgb(0x1864ab);
    Heap(RowsFor(rank), [&](Point c, float r) {
        const Shape gem = Shape::Polygon({{c.x - r, c.y - r * 0.3f},
                                          {c.x - r * 0.55f, c.y - r * 0.8f},
                                          {c.x + r * 0.55f, c.y - r * 0.8f},
                                          {c.x + r, c.y - r * 0.3f},
                                          {c.x, c.y + r}});
        pack.Fill(gem, Paint::Vertical(Color::Rgb(0x99e9f2), mid, c.y - r, c.y + r));
        // Darkens the lower right half, from the middle to the right corner and the bottom tip, to
        // suggest a facet. The outline follows so that it covers the edges of both fills.
        pack.Fill(Shape::Polygon({{c.x, c.y - r * 0.3f}, {c.x + r, c.y - r * 0.3f}, {c.x, c.y + r}}), deep);
        pack.Fill(gem.Outline(2), deep.Shaded(-0.3f));
    });
    return pack;
}

Canvas StorePainter::Advert(bool rewarded) {
    Canvas advert(advertWidth, advertHeight);
    const float w = advertWidth;
    const float h = advertHeight;
    const Color top = rewarded ? Color::Rgb(0x5f3dc4) : Color::Rgb(0x0b7285);
    const Color bottom = rewarded ? Color::Rgb(0x1a0b45) : Color::Rgb(0x05303a);
    advert.Fill(Shape::RoundedRect({0, 0, w, h}, 0), Paint::Vertical(top, bottom, 0, h));
    // Nine stars run from x 120 to 1240, and the sine moves them between y 80 and 160. They are
    // drawn before the title, which may cross them.
    for (int i = 0; i < 9; ++i) {
        const float x = 120 + static_cast<float>(i) * 140;
        advert.Fill(Shape::Star({x, 120 + 40 * std::sin(static_cast<float>(i))}, 22, 9, 5),
                    gold.WithAlpha(120));
    }
    // The coin spans y 265 to 565, between the title's box, which ends at 205, and the bottom
    // line's box, which starts at 610.
    advert.Fill(Shape::Circle({w / 2, h / 2 + 40}, 150),
                Paint::Radial({w / 2 - 40, h / 2}, 240, Color::Rgb(0xffe58f), darkGold));
    advert.Fill(Shape::Circle({w / 2, h / 2 + 40}, 120).Outline(6), darkGold.Shaded(-0.2f));
    const TextStyle title{FontWeight::Bold, white, 6, bottom};
    advert.DrawCentred(text.RenderFitted({rewarded ? "WATCH AND WIN" : "ORVANTA CASINO"}, 1100, 110, title),
                       {w / 2, 150});
    advert.DrawCentred(
        text.RenderFitted({rewarded ? "100" : "$"}, 200, 140, {FontWeight::Bold, darkGold.Shaded(-0.3f)}),
        {w / 2, h / 2 + 40});
    advert.DrawCentred(text.RenderFitted({rewarded ? "Free coins at the end of the video"
                                                   : "Video poker and bingo, any time"},
                                         1000, 60, {FontWeight::Regular, white}),
                       {w / 2, h - 110});
    return advert;
}

Canvas StorePainter::Close() {
    Canvas close(72, 72);
    close.Fill(Shape::Circle({36, 36}, 32),
               Paint::Vertical(Color::Rgb(0xff6b6b), Color::Rgb(0xc92a2a), 4, 68));
    close.Fill(Shape::Circle({36, 36}, 32).Outline(3), white);
    const float a = 14;
    // The cross is two slanted bars, each a four-cornered shape around a diagonal. The 14 sets how
    // far a bar reaches from the centre and the 3 its thickness, about 8.5 pixels across. The
    // farthest corner is about 20 from the centre, well inside the disc of 32.
    close.Fill(Shape::Polygon({{36 - a - 3, 36 - a + 3},
                               {36 - a + 3, 36 - a - 3},
                               {36 + a + 3, 36 + a - 3},
                               {36 + a - 3, 36 + a + 3}}),
               white);
    close.Fill(Shape::Polygon({{36 + a - 3, 36 - a - 3},
                               {36 + a + 3, 36 - a + 3},
                               {36 - a + 3, 36 + a + 3},
                               {36 - a - 3, 36 + a - 3}}),
               white);
    return close;
}

Canvas StorePainter::Selected() {
    Canvas frame(96, 96);
    // Only the outline is filled, so the middle stays open for the pack it surrounds.
    frame.Fill(Shape::RoundedRect({2, 2, 94, 94}, 22).Outline(6), gold);
    return frame;
}

} // namespace tools
