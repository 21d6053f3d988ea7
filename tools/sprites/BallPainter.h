#pragma once

#include "tools/common/Canvas.h"
#include "tools/common/TextRenderer.h"

#include <string>
#include <utility>
#include <vector>

namespace tools {

// Paints the 75 bingo balls and the blank balls of the HUD: a glossy sphere in the colour of the ball's
// column (B 1-15, I 16-30, N 31-45, G 46-60, O 61-75) with a white face showing the column letter and the
// number.
class BallPainter final {
public:
    static constexpr int size = 96;
    static constexpr int lastNumber = 75;

    explicit BallPainter(TextRenderer& text) : text(text) {}

    Canvas Ball(int number);
    // A ball of a column's colour without letter or number, for the HUD to write on.
    static Canvas Blank(Color colour);
    // The five blanks by colour name.
    static std::vector<std::pair<std::string, Canvas>> Blanks();

    static char ColumnLetter(int number);
    static Color ColumnColour(int number);

private:
    TextRenderer& text;
};

} // namespace tools
