#pragma once

#include "tools/common/Canvas.h"

#include <string>
#include <vector>

namespace tools {

// Paints the tutorials' pieces: the host who explains the steps, the arrow that points at a
// target and the glowing frame around it.
class GuidePainter final {
public:
    struct Sprite {
        std::string name;
        Canvas canvas;
        int border = 0; // the frame is sliced; 0 for the others
    };

    std::vector<Sprite> All() const;

    // A croupier in waistcoat and bow tie, waist up, 240 x 360.
    static Canvas Host();
    // A gold arrow pointing down, 96 x 120.
    static Canvas Arrow();
    // A gold frame with a soft glow and an empty middle, 96 x 96, sliced by 32.
    static Canvas Frame();
};

} // namespace tools
