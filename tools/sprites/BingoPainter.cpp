#include "tools/sprites/BingoPainter.h"

#include <cmath>
#include <numbers>

namespace tools {

std::vector<std::pair<std::string, Canvas>> BingoPainter::All() {
    return {{"BallDisc", BallDisc()},
            {"DiamondSlot", DiamondSlot()},
            {"Title/1", Title("VIDEO BINGO", Color::Rgb(0x1c7ed6))},
            {"Title/2", Title("SPEED BINGO", Color::Rgb(0x7048e8))},
            {"Background/1", Background(Color::Rgb(0x123a66), Color::Rgb(0x07162b))},
            {"Background/2", Background(Color::Rgb(0x2b1f66), Color::Rgb(0x0e0b26))},
            {"Shop/Background_Special", ShopBackground(Color::Rgb(0x7048e8))},
            {"Shop/Background_Video", ShopBackground(Color::Rgb(0x1c7ed6))}};
}

// A disc with spokes, so its turning shows.
Canvas BingoPainter::BallDisc() {
    const Point centre{discSize / 2.0f, discSize / 2.0f};
    Canvas disc(discSize, discSize);
    disc.Fill(Shape::Circle(centre, 94),
              Paint::Radial(centre, 94, Color::Rgb(0x4c3fa8), Color::Rgb(0x1e1b3a)));
    for (int spoke = 0; spoke < 12; ++spoke) {
        const float angle = static_cast<float>(spoke) * std::numbers::pi_v<float> / 6;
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
    background.Fill(Shape::RoundedRect({0, 0, backgroundWidth, backgroundHeight}, 0),
                    Paint::Vertical(top, bottom, 0, backgroundHeight));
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
        const float top = 153.0f + 130.0f * static_cast<float>(row);
        shop.Fill(Shape::RoundedRect({30, top, shopWidth - 30.0f, top + 124}, 20),
                  colour.Shaded(-0.1f).WithAlpha(110));
    }
    shop.Fill(Shape::RoundedRect(box, 36).Outline(6), Color::Rgb(0xf5c542));
    return shop;
}

} // namespace tools
