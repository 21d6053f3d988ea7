#pragma once

#include "tools/common/Canvas.h"

#include <string>
#include <vector>

namespace tools {

// One generic interface sprite and the borders that a sliced image keeps unstretched: the same
// width at the left and right edges, the same height at the top and bottom. Zero: not sliced.
struct UiSprite {
    std::string name;
    Canvas canvas;
    int sideBorder = 0;
    int capBorder = 0;
};

// Paints the generic, nine-slice-able interface pieces: panels, the popup frame, buttons in four
// colours, a progress bar, page dots and the bingo cell with its daub mark.
class UiPainter final {
public:
    std::vector<UiSprite> All() const;

private:
    static Canvas Panel();
    static Canvas PopupFrame();
    static Canvas Button(Color colour);
    static Canvas ProgressBack();
    static Canvas ProgressFill();
    static Canvas Dot(Color colour);
    static Canvas Cell();
    static Canvas Daub();
};

} // namespace tools
