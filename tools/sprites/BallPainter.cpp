/*
 * Paints a bingo ball in layers, each over the one before: shaded sphere, white face, ring round
 * the face, highlight, then the letter and number. The column worked out from the number picks
 * both the letter and the colour, so the two arrays must keep the same order. Blank and Ball each
 * draw the first four layers with their own code, so a change to the look belongs in both.
 */
#include "tools/sprites/BallPainter.h"

#include <algorithm>
#include <array>
#include <string>

namespace tools {

namespace {

constexpr int numbersPerColumn = 15;
constexpr std::array<char, 5> letters{'B', 'I', 'N', 'G', 'O'};
// The HUD's column colours: B red, I blue, N purple, G yellow, O green.
constexpr std::array<Color, 5> colours{Color::Rgb(0xe03131), Color::Rgb(0x1c7ed6), Color::Rgb(0x7048e8),
                                       Color::Rgb(0xf2b705), Color::Rgb(0x2f9e44)};

// Subtracting 1 first keeps the last number of a column in it: 15 gives 0, 16 gives 1 and 75 gives
// 4. The clamp keeps the index inside the five-entry arrays, so 76 still gives 4.
std::size_t ColumnOf(int number) {
    return static_cast<std::size_t>(std::clamp((number - 1) / numbersPerColumn, 0, 4));
}

} // namespace

char BallPainter::ColumnLetter(int number) {
    return letters[ColumnOf(number)];
}

Color BallPainter::ColumnColour(int number) {
    return colours[ColumnOf(number)];
}

Canvas BallPainter::Blank(Color colour) {
    const Point centre{size / 2.0f, size / 2.0f};
    Canvas ball(size, size);
    ball.Fill(Shape::Circle(centre, 46),
              Paint::Radial({38, 32}, 66, colour.Shaded(0.35f), colour.Shaded(-0.5f)));
    // The gradient spans the face exactly: 48 - 31 = 17 at the top and 48 + 31 = 79 at the bottom.
    ball.Fill(Shape::Circle(centre, 31), Paint::Vertical(Color::Rgb(0xffffff), Color::Rgb(0xe3e6ea), 17, 79));
    ball.Fill(Shape::Circle(centre, 31).Outline(2.5f), colour.Shaded(-0.25f));
    ball.Fill(Shape::Ellipse({33, 21}, 13, 7).Rotated({33, 21}, -0.5f), Color::Rgb(0xffffff, 110), 3);
    return ball;
}

// The names are tied to the colours by position only, so reordering the colour array would
// mislabel the blanks.
std::vector<std::pair<std::string, Canvas>> BallPainter::Blanks() {
    return {{"red", Blank(colours[0])},
            {"blue", Blank(colours[1])},
            {"purple", Blank(colours[2])},
            {"yellow", Blank(colours[3])},
            {"green", Blank(colours[4])}};
}

Canvas BallPainter::Ball(int number) {
    const Color colour = ColumnColour(number);
    const Point centre{size / 2.0f, size / 2.0f};
    Canvas ball(size, size);
    ball.Fill(Shape::Circle(centre, 46),
              Paint::Radial({38, 32}, 66, colour.Shaded(0.35f), colour.Shaded(-0.5f)));
    ball.Fill(Shape::Circle(centre, 31), Paint::Vertical(Color::Rgb(0xffffff), Color::Rgb(0xe3e6ea), 17, 79));
    ball.Fill(Shape::Circle(centre, 31).Outline(2.5f), colour.Shaded(-0.25f));
    ball.Fill(Shape::Ellipse({33, 21}, 13, 7).Rotated({33, 21}, -0.5f), Color::Rgb(0xffffff, 110), 3);

    const std::string letter(1, ColumnLetter(number));
    ball.DrawCentred(text.RenderFitted({letter}, 30, 13, {FontWeight::Bold, colour.Shaded(-0.15f)}),
                     {48, 30});
    ball.DrawCentred(
        text.RenderFitted({std::to_string(number)}, 44, 25, {FontWeight::Bold, Color::Rgb(0x111111)}),
        {48, 57});
    return ball;
}

} // namespace tools
