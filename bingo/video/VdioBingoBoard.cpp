/*
 * Works out the call board's colours and resting place from plain values, leaving the drawing and
 * moving to its caller. SetHome fixes the place once the card count is known; the run-out, bought
 * balls and the board's button then change two flags, from which Target and the rocket's
 * visibility follow.
 */
#include "bingo/video/VdioBingoBoard.h"

#include <spdlog/spdlog.h>

namespace BingoTime {

namespace {

// With this many cards or fewer the board stands centred.
constexpr int centredUpToCards = 2;

} // namespace

std::optional<int> VdioBingoBoard::CellOf(int number) {
    if (number < 1 || number > boardNumbers) {
        return std::nullopt;
    }
    return number - 1;
}

std::optional<engine::Color> VdioBingoBoard::CalledColor(int number) {
    const auto cell = CellOf(number);
    if (!cell) {
        spdlog::warn("Number {} is not on the call board", number);
        return std::nullopt;
    }
    // Fifteen numbers share a colour: 15 is cell 14 and takes colour 0, 16 is cell 15 and takes
    // colour 1, 75 takes colour 4.
    return _panelNumberShowColor[static_cast<std::size_t>(*cell / numbersPerColumn)];
}

void VdioBingoBoard::SetHome(const Vector3& templatePos, const std::optional<Vector3>& centredPos,
                             int cardCount) {
    _panelNumberShowPos = templatePos;
    if (cardCount <= centredUpToCards) {
        if (centredPos) {
            _panelNumberShowPos = *centredPos;
        } else {
            spdlog::warn("The call board has no centred place; it stays where the screen puts it");
        }
    }
}

void VdioBingoBoard::OnChangeNumberUseUp() {
    _CanShowHuoJian = true;
    _panelNumberIsShow = false;
}

void VdioBingoBoard::OnAddNumber() {
    _CanShowHuoJian = false;
    _panelNumberIsShow = true;
}

// The rocket flag is left alone, so after the run-out each click swaps between board and rocket.
void VdioBingoBoard::OnClickPanelShowAndHidden() {
    _panelNumberIsShow = !_panelNumberIsShow;
}

Vector3 VdioBingoBoard::Target(float rateX) const {
    Vector3 target = _panelNumberShowPos;
    if (!_panelNumberIsShow) {
        target.x += asideOffset * rateX;
    }
    return target;
}

} // namespace BingoTime
