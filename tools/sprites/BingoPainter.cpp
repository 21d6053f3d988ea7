/*
 * Paints the bingo pictures, one method for each kind, and gathers them in All under the paths
 * they are to be stored by. Each method makes its own canvas and fills it from back to front, so
 * the order of the fills decides what stays visible. The methods keep no state between calls;
 * those with a caption share the text renderer. Positions are plain canvas coordinates, with y
 * growing downwards.
 */
#include "tools/sprites/BingoPainter.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tools {

// The titles and the shop backgrounds take the same two mode colours, written out separately:
// 0x1c7ed6 for video and 0x7048e8 for the other mode. Changing a mode's colour means changing both
// entries.
std::vector<std::pair<std::string, Canvas>> BingoPainter::All() {
    return {{"BallDisc", BallDisc()},
            {"DiamondSlot", DiamondSlot()},
            {"Title/1", Title("VIDEO BINGO", Color::Rgb(0x1c7ed6))},
            {"Title/2", Title("SPEED BINGO", Color::Rgb(0x7048e8))},
            {"Background/1", Background(Color::Rgb(0x123a66), Color::Rgb(0x07162b))},
            {"Background/2", Background(Color::Rgb(0x2b1f66), Color::Rgb(0x0e0b26))},
            {"Shop/Background_Special", ShopBackground(Color::Rgb(0x7048e8))},
            {"Shop/Background_Video", ShopBackground(Color::Rgb(0x1c7ed6))},
            {"Video/Board", Board()},
            {"Video/BoardCell", BoardCell()},
            {"Video/BoardArrow", Arrow()},
            {"Video/Hand", Hand()},
            {"Video/Menu", Button("MENU", Color::Rgb(0x7048e8), 120, 56)},
            {"Video/End", Button("END", Color::Rgb(0xe03131), 150, 56)},
            {"Video/ThreeBalls", ThreeBalls()},
            {"Video/SpeedSegment", SpeedSegment()}};
}

// The call board's backdrop: a dark panel with a gold rim and the five column letters' band.
Canvas BingoPainter::Board() {
    constexpr int width = 180;
    constexpr int height = 560;
    Canvas board(width, height);
    const Box box{2, 2, width - 2.0f, height - 2.0f};
    board.Fill(Shape::RoundedRect(box, 16),
               Paint::Vertical(Color::Rgb(0x1e1b3a), Color::Rgb(0x0e0b26), 0, height));
    board.Fill(Shape::RoundedRect(box, 16).Outline(3), Color::Rgb(0xf5c542));
    // These shades are separate from the ones BallPainter uses for its columns, so editing either
    // set leaves the other as it is.
    const std::array<Color, 5> columns{Color::Rgb(0xf71716), Color::Rgb(0x8fb8fe), Color::Rgb(0x9830d6),
                                       Color::Rgb(0xeba535), Color::Rgb(0x2dc546)};
    for (std::size_t i = 0; i < columns.size(); ++i) {
        // Five columns of 30 leave 15 free on either side: 15 + 5 x 30 = 165 of 180. Each band is
        // inset by 2 in its column, so the last runs from 137 to 163.
        const float x = 15.0f + 30.0f * static_cast<float>(i);
        board.Fill(Shape::RoundedRect({x + 2, 10, x + 28, 34}, 6), columns[i]);
    }
    return board;
}

// One number's place on the board.
Canvas BingoPainter::BoardCell() {
    // The size equals the column pitch of Board, and the inset of 2 matches its bands, so a cell
    // placed on a column lines up with the band above it.
    constexpr int size = 30;
    Canvas cell(size, size);
    cell.Fill(Shape::RoundedRect({2, 2, size - 2.0f, size - 2.0f}, 6), Color::Rgb(0x2b2560));
    return cell;
}

// The board button's arrow, pointing right when the board is in place.
Canvas BingoPainter::Arrow() {
    constexpr int size = 40;
    Canvas arrow(size, size);
    // The tip sits at y 20, half the canvas height, and the other two corners lie 14 above and
    // below it, so the arrow is symmetric about the middle line.
    arrow.Fill(Shape::Polygon({{10, 6}, {32, 20}, {10, 34}}), Color::Rgb(0xf5c542));
    return arrow;
}

// A hand pointing down, its fingertip at the bottom middle.
Canvas BingoPainter::Hand() {
    constexpr int width = 80;
    constexpr int height = 100;
    Canvas hand(width, height);
    const Color skin = Color::Rgb(0xffd8a8);
    const Color rim = Color::Rgb(0x7a4a1e);
    const Shape palm = Shape::RoundedRect({14, 8, 66, 58}, 16);
    // The finger starts at y 40, well inside the palm that ends at 58, so the two overlap. Its
    // middle is x 40, half the canvas width, and a change to the finger should keep it there.
    const Shape finger = Shape::RoundedRect({32, 40, 48, 96}, 8);
    // Outlining the union draws one rim round the whole hand. Outlining palm and finger separately
    // would leave lines across the place where they meet.
    const Shape whole = palm.Union(finger);
    hand.Fill(whole, skin);
    hand.Fill(whole.Outline(3), rim);
    // Three short lines at x 20, 36 and 52 part the fingers folded into the palm. They come after
    // the skin fill, which would otherwise cover them.
    for (int i = 0; i < 3; ++i) {
        const float x = 20.0f + 16.0f * static_cast<float>(i);
        hand.Fill(Shape::RoundedRect({x, 8, x + 2, 30}, 1), rim);
    }
    return hand;
}

// The caption gets the button's size less 30 across and 20 down, so a button of 120 x 56 leaves it
// 90 x 36. Width and height must therefore be larger than 30 and 20. Dividing by 2.0f keeps the
// half when a size is odd.
Canvas BingoPainter::Button(const std::string& caption, Color colour, int width, int height) {
    Canvas button(width, height);
    const Box box{2, 2, width - 2.0f, height - 2.0f};
    button.Fill(Shape::RoundedRect(box, 18),
                Paint::Vertical(colour.Shaded(0.3f), colour.Shaded(-0.3f), 2, static_cast<float>(height)));
    button.Fill(Shape::RoundedRect(box, 18).Outline(3), Color::Rgb(0xffffff).WithAlpha(200));
    button.DrawCentred(text.RenderFitted({caption}, width - 30.0f, height - 20.0f,
                                         {FontWeight::Bold, Color::Rgb(0xffffff), 2, Color::Rgb(0x1e1b3a)}),
                       {width / 2.0f, height / 2.0f});
    return button;
}

// The offer of three more balls: three balls side by side under a "+3".
Canvas BingoPainter::ThreeBalls() {
    constexpr int width = 150;
    constexpr int height = 110;
    Canvas offer(width, height);
    offer.Fill(Shape::RoundedRect({2, 2, width - 2.0f, height - 2.0f}, 20), Color::Rgb(0x1e1b3a));
    offer.Fill(Shape::RoundedRect({2, 2, width - 2.0f, height - 2.0f}, 20).Outline(4), Color::Rgb(0xf5c542));
    const std::array<Color, 3> colours{Color::Rgb(0xf71716), Color::Rgb(0x8fb8fe), Color::Rgb(0x2dc546)};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // The centres fall at x 35, 75 and 115, with the middle ball at half the width. A radius
        // of 18 leaves a gap of 4 between neighbours, and the ball tops at y 54 stay clear of the
        // caption's area, which ends at 43.
        const Point centre{35.0f + 40.0f * static_cast<float>(i), 72};
        offer.Fill(Shape::Circle(centre, 18),
                   Paint::Radial({centre.x - 5, centre.y - 5}, 22, colours[i].Shaded(0.4f), colours[i]));
    }
    offer.DrawCentred(
        text.RenderFitted({"+3"}, 80, 34, {FontWeight::Bold, Color::Rgb(0xffffff), 2, Color::Rgb(0x1e1b3a)}),
        {width / 2.0f, 26});
    return offer;
}

// One step of the call-speed bar.
Canvas BingoPainter::SpeedSegment() {
    constexpr int width = 60;
    constexpr int height = 36;
    Canvas segment(width, height);
    segment.Fill(Shape::RoundedRect({2, 2, width - 2.0f, height - 2.0f}, 8),
                 Paint::Vertical(Color::Rgb(0x69db7c), Color::Rgb(0x2b8a3e), 2, height));
    return segment;
}

// A disc with spokes, so its turning shows.
Canvas BingoPainter::BallDisc() {
    const Point centre{discSize / 2.0f, discSize / 2.0f};
    Canvas disc(discSize, discSize);
    disc.Fill(Shape::Circle(centre, 94),
              Paint::Radial(centre, 94, Color::Rgb(0x4c3fa8), Color::Rgb(0x1e1b3a)));
    // Twelve steps of a twelfth of a turn close the circle. The count has to stay even for the two
    // colours to alternate all the way round: spoke 11 is pale and its neighbour, spoke 0, is
    // gold.
    for (int spoke = 0; spoke < 12; ++spoke) {
        const float angle = static_cast<float>(spoke) * std::numbers::pi_v<float> / 6;
        // Only the spoke's tip is drawn, as a dot. At distance 84 with radius 6 it covers 78 to 90
        // from the centre, between the inner disc at 70 and the rim at 94, so the inner disc drawn
        // last hides none of it.
        const Point tip{centre.x + 84 * std::cos(angle), centre.y + 84 * std::sin(angle)};
        disc.Fill(Shape::Circle(tip, 6), Color::Rgb(spoke % 2 == 0 ? 0xf5c542 : 0xc9c3f5));
    }
    disc.Fill(Shape::Circle(centre, 94).Outline(4), Color::Rgb(0xf5c542));
    disc.Fill(Shape::Circle(centre, 70), Color::Rgb(0x2b2560));
    return disc;
}

Canvas BingoPainter::DiamondSlot() {
    Canvas slot(slotSize, slotSize);
    const Box box{2, 2, slotSize - 2.0f, slotSize - 2.0f};
    slot.Fill(Shape::RoundedRect(box, 10), Color::Rgb(0x120f2a));
    slot.Fill(Shape::RoundedRect(box, 10).Outline(3), Color::Rgb(0x7048e8));
    return slot;
}

// The caption's area is 500 x 76, which leaves 30 free at each side and 17 above and below, so the
// text keeps off the gold rim.
Canvas BingoPainter::Title(const std::string& caption, Color colour) {
    Canvas title(titleWidth, titleHeight);
    const Box box{4, 4, titleWidth - 4.0f, titleHeight - 4.0f};
    title.Fill(Shape::RoundedRect(box, 30),
               Paint::Vertical(colour.Shaded(0.3f), colour.Shaded(-0.35f), 4, titleHeight));
    title.Fill(Shape::RoundedRect(box, 30).Outline(5), Color::Rgb(0xf5c542));
    title.DrawCentred(text.RenderFitted({caption}, titleWidth - 60.0f, titleHeight - 34.0f,
                                        {FontWeight::Bold, Color::Rgb(0xffffff), 3, Color::Rgb(0x1e1b3a)}),
                      {titleWidth / 2.0f, titleHeight / 2.0f});
    return title;
}

// A gradient with faint rings of balls, dark enough for the cards to stand out.
Canvas BingoPainter::Background(Color top, Color bottom) {
    Canvas background(backgroundWidth, backgroundHeight);
    // A corner radius of 0 makes this a plain rectangle over the whole canvas, so the gradient
    // reaches the corners too.
    background.Fill(Shape::RoundedRect({0, 0, backgroundWidth, backgroundHeight}, 0),
                    Paint::Vertical(top, bottom, 0, backgroundHeight));
    // The rings are spread by arithmetic instead of random numbers, so each run paints the same
    // picture. As 7 and 12 share no factor, the first twelve rings take twelve different rows: 0,
    // 7, 2, 9 and so on. Rings 12 and 13 return to rows 0 and 7. The last centre, at x 1321, lies
    // so near the right edge that its ring is cut off.
    for (int i = 0; i < 14; ++i) {
        const Point at{60.0f + 97.0f * static_cast<float>(i),
                       40.0f + 55.0f * static_cast<float>((i * 7) % 12)};
        background.Fill(Shape::Circle(at, 26).Outline(3), top.Shaded(0.25f).WithAlpha(60));
    }
    return background;
}

// A framed panel in the mode's colour with a lighter band behind each of the three rows.
Canvas BingoPainter::ShopBackground(Color colour) {
    Canvas shop(shopWidth, shopHeight);
    const Box box{4, 4, shopWidth - 4.0f, shopHeight - 4.0f};
    shop.Fill(Shape::RoundedRect(box, 36),
              Paint::Vertical(colour.Shaded(-0.35f), colour.Shaded(-0.7f), 4, shopHeight));
    for (int row = 0; row < 3; ++row) {
        // The row tops are 153, 283 and 413. Each band is 124 high on a pitch of 130, which leaves
        // 6 between bands, and the last one ends at 537.
        const float top = 153.0f + 130.0f * static_cast<float>(row);
        shop.Fill(Shape::RoundedRect({30, top, shopWidth - 30.0f, top + 124}, 20),
                  colour.Shaded(-0.1f).WithAlpha(110));
    }
    shop.Fill(Shape::RoundedRect(box, 36).Outline(6), Color::Rgb(0xf5c542));
    return shop;
}

} // namespace tools
