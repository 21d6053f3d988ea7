#pragma once

#include "tools/common/Canvas.h"

namespace tools {

// Paints the built-in player pictures: a round portrait silhouette, each in its own colours.
class HeadPicPainter final {
public:
    static constexpr int size = 128;
    static constexpr int count = 8;

    // index runs from 1 to count.
    static Canvas Picture(int index);
};

} // namespace tools
