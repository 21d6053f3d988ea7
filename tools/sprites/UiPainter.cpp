/*
 * Paints the interface's basic pieces and lists them by name, most with two numbers for the
 * borders that keep their shape when the piece is stretched. All() calls every painter once; they
 * hold no state and depend only on their arguments. The borders and the corner radii belong
 * together: a radius larger than its border would put part of the curve into the stretched middle
 * and distort it.
 */
#include "tools/sprites/UiPainter.h"

namespace tools {

namespace {

constexpr Color white = Color::Rgb(0xffffff);

Box Inset(Box b, float amount) {
    return {b.x0 + amount, b.y0 + amount, b.x1 - amount, b.y1 - amount};
}

// The casts are needed because braces do not allow an int variable to narrow to float.
Box Whole(int width, int height) {
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

// Each border covers the rounded corner: 24 for the panel's radius of 18, 40 for the popup's 26,
// 12 for the cell's 10. A button's 24 also takes in its bottom lip, 6 plus a radius of 16. The
// dots and the daub give no borders.
std::vector<UiSprite> UiPainter::All() const {
    std::vector<UiSprite> sprites;
    sprites.push_back({"panel", Panel(), 24, 24});
    sprites.push_back({"popup_frame", PopupFrame(), 40, 40});
    sprites.push_back({"button_green", Button(Color::Rgb(0x2f9e44)), 24, 24});
    sprites.push_back({"button_blue", Button(Color::Rgb(0x1c7ed6)), 24, 24});
    sprites.push_back({"button_red", Button(Color::Rgb(0xe03131)), 24, 24});
    sprites.push_back({"button_grey", Button(Color::Rgb(0x868e96)), 24, 24});
    // Bars are round-ended: only their ends are kept, so they stretch along their length.
    sprites.push_back({"progress_back", ProgressBack(), 14, 0});
    sprites.push_back({"progress_fill", ProgressFill(), 14, 0});
    sprites.push_back({"dot", Dot(Color::Rgb(0xffffff, 120))});
    sprites.push_back({"dot_current", Dot(Color::Rgb(0xfcc419))});
    sprites.push_back({"cell", Cell(), 12, 12});
    sprites.push_back({"daub", Daub()});
    return sprites;
}

Canvas UiPainter::Panel() {
    Canvas panel(96, 96);
    const Box box = Whole(96, 96);
    panel.Fill(Shape::RoundedRect(box, 18),
               Paint::Vertical(Color::Rgb(0x33457a), Color::Rgb(0x1b2545), 0, 96));
    // The inset is half the outline's width and the radius shrinks by the same amount, from 18 to
    // 16.5, so the line follows the panel's corners.
    panel.Fill(Shape::RoundedRect(Inset(box, 1.5f), 16.5f).Outline(3), Color::Rgb(0x748ffc, 200));
    return panel;
}

Canvas UiPainter::PopupFrame() {
    Canvas frame(128, 128);
    const Box box = Whole(128, 128);
    frame.Fill(Shape::RoundedRect(box, 26),
               Paint::Vertical(Color::Rgb(0xffe066), Color::Rgb(0xc77c02), 0, 128));
    // Covers all but the outer 7 pixels of the gold, which remain as the frame. The gradient runs
    // from 7 to 121 to match the inset box.
    frame.Fill(Shape::RoundedRect(Inset(box, 7), 20),
               Paint::Vertical(Color::Rgb(0x4b2a84), Color::Rgb(0x24134a), 7, 121));
    frame.Fill(Shape::RoundedRect(Inset(box, 11), 16).Outline(1.5f), Color::Rgb(0xffe066, 150));
    return frame;
}

Canvas UiPainter::Button(Color colour) {
    Canvas button(120, 60);
    const Box body{0, 0, 120, 54};
    // A darker lip under the body reads as a raised key.
    button.Fill(Shape::RoundedRect({0, 6, 120, 60}, 16), colour.Shaded(-0.45f));
    button.Fill(Shape::RoundedRect(body, 16),
                Paint::Vertical(colour.Shaded(0.3f), colour.Shaded(-0.15f), 0, 54));
    // The radius of 9 is half the height of this strip, which makes the highlight a pill.
    button.Fill(Shape::RoundedRect({6, 4, 114, 22}, 9), white.WithAlpha(60));
    button.Fill(Shape::RoundedRect(Inset(body, 1), 15).Outline(2), colour.Shaded(-0.35f));
    return button;
}

Canvas UiPainter::ProgressBack() {
    Canvas back(64, 28);
    // A radius of half the height gives semicircular ends of 14 pixels, the same 14 that All()
    // keeps unstretched.
    back.Fill(Shape::RoundedRect(Whole(64, 28), 14), Color::Rgb(0x101522, 230));
    back.Fill(Shape::RoundedRect(Inset(Whole(64, 28), 1), 13).Outline(2), Color::Rgb(0x495057));
    return back;
}

Canvas UiPainter::ProgressFill() {
    Canvas fill(64, 28);
    fill.Fill(Shape::RoundedRect(Whole(64, 28), 14),
              Paint::Vertical(Color::Rgb(0xc0eb75), Color::Rgb(0x37b24d), 0, 28));
    // The highlight's round ends, x 8 to 12 and 52 to 56, lie within the 14 pixels kept at each
    // side, so only its straight part stretches.
    fill.Fill(Shape::RoundedRect({8, 3, 56, 11}, 4), white.WithAlpha(90));
    return fill;
}

Canvas UiPainter::Dot(Color colour) {
    Canvas dot(24, 24);
    dot.Fill(Shape::Circle({12, 12}, 9), colour);
    return dot;
}

Canvas UiPainter::Cell() {
    Canvas cell(64, 64);
    cell.Fill(Shape::RoundedRect(Whole(64, 64), 10), Paint::Vertical(white, Color::Rgb(0xe9ecef), 0, 64));
    cell.Fill(Shape::RoundedRect(Inset(Whole(64, 64), 1), 9).Outline(2), Color::Rgb(0xadb5bd));
    return cell;
}

Canvas UiPainter::Daub() {
    Canvas daub(64, 64);
    // An alpha of 210 lets what lies beneath the mark show through. The gradient's centre is 10
    // pixels off the circle's, so the shade is darkest at the lower right.
    daub.Fill(Shape::Circle({32, 32}, 27),
              Paint::Radial({26, 24}, 36, Color::Rgb(0xff6b6b, 210), Color::Rgb(0xc92a2a, 210)));
    daub.Fill(Shape::Circle({32, 32}, 27).Outline(2), Color::Rgb(0x862e2e, 230));
    return daub;
}

} // namespace tools
