#pragma once

#include "tools/common/Canvas.h"
#include "tools/common/TextRenderer.h"

#include <string>
#include <utility>
#include <vector>

namespace tools {

// Paints the 128 x 128 icons: currencies, rewards, the rocket, the bingo items and power-ups,
// the lock of the VIP rooms, the empty power meter, the lobby bar's buttons (dollar,
// settings, mail, add, pencil), the rate prompts' star and the VIP prompt's crown.
class IconPainter final {
public:
    static constexpr int size = 128;

    explicit IconPainter(TextRenderer& text) : text(text) {}

    // Every icon with its file name.
    std::vector<std::pair<std::string, Canvas>> All();

private:
    Canvas Coin();
    Canvas Gem();
    Canvas Experience();
    Canvas Chest();
    Canvas Rocket();
    Canvas Clock();
    Canvas BingoItem();
    Canvas BingoEffect();
    Canvas AutoSelect(int count);
    Canvas AddBall();
    Canvas Lock();
    Canvas NoPower();
    Canvas Dollar();
    Canvas Settings();
    Canvas Mail();
    Canvas Add();
    Canvas Pencil();
    Canvas Star();
    Canvas Crown();
    void DrawBadge(Canvas& icon, const std::string& label, Color colour);

    TextRenderer& text;
};

} // namespace tools
