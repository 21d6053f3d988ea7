#pragma once

#include "engine/core/Component.h"

namespace BingoTime {

// Stands in for the lobby's bottom bar, the game's way into speed bingo, in the scene
// "Scenes/SpeedBingo" that scripts play: once start-up has handed over (the loading screen is
// gone) it chooses speed bingo's family and level and opens the bet screen, once.
class SpeedBingoEntry final : public engine::Component {
protected:
    void Update() override;

private:
    bool opened = false;
    bool startUpShown = false;
};

} // namespace BingoTime
