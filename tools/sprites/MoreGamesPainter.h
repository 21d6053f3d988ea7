#pragma once

#include "tools/common/Canvas.h"
#include "tools/common/TextRenderer.h"

namespace tools {

// Paints the icons of the more-games list: rounded app tiles, each with its own colour, mark
// and name.
class MoreGamesPainter final {
public:
    static constexpr int size = 160;
    static constexpr int count = 8;

    explicit MoreGamesPainter(TextRenderer& text) : text(text) {}

    // index runs from 1 to count.
    Canvas Icon(int index);

private:
    TextRenderer& text;
};

} // namespace tools
