/*
 * Finds the places on the first bingo card that the guides point at, and lays markers over them.
 * Positions and Cells both start from FirstCard and report a missing round or card as an empty
 * list. PlaceMarkers pairs the cells with the markers by order alone, so the order of the cells
 * decides which marker goes where.
 */
#include "tutorials/bingo/BingoGuideCells.h"

#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "engine/core/Object.h"
#include "tutorials/GuideParts.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace {

// The free centre is the third of the column's five guide positions.
constexpr std::size_t centrePosition = 2;
// The order matters: the first marker goes to cell 14 and the fourth to cell 10. Cell 12, the free
// centre, is left out.
constexpr std::array<int, 4> guidedCells{14, 13, 11, 10};

// Null when there is no round, when the round has no panels, or when the first panel's reference
// is empty, so callers have to check the result.
BingoTime::BingoTimeGamePanelCtrl* FirstCard() {
    const BingoTime::BingoGameUiCtrl* round = BingoTime::BingoGameUiCtrl::instance.Get();
    if (round == nullptr || round->m_Panels.empty()) {
        return nullptr;
    }
    return round->m_Panels.front().Get();
}

} // namespace

std::vector<engine::Vector2> BingoGuideCells::Positions() {
    BingoTime::BingoTimeGamePanelCtrl* card = FirstCard();
    if (card == nullptr) {
        return {};
    }
    std::vector<engine::Vector2> positions = card->GetGuidePos();
    // From five positions, 0 to 4, this leaves 0, 1, 3 and 4, in step with the four guided cells.
    // A list of two or fewer has no centre entry and is returned as it is.
    if (positions.size() > centrePosition) {
        positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(centrePosition));
    }
    return positions;
}

std::vector<engine::Object*> BingoGuideCells::Cells() {
    BingoTime::BingoTimeGamePanelCtrl* card = FirstCard();
    BingoTime::BingoTimeGird* grid = card != nullptr ? card->gird() : nullptr;
    std::vector<engine::Object*> cells;
    if (grid == nullptr) {
        return cells;
    }
    for (int index : guidedCells) {
        const BingoTime::BingoGirdNode* node = grid->Node(index);
        engine::Object* item = node != nullptr ? node->girdItem.Get() : nullptr;
        if (item == nullptr) {
            // One missing cell empties the whole result, since skipping it would shift the later
            // cells onto the wrong markers.
            return {};
        }
        cells.push_back(item);
    }
    return cells;
}

void BingoGuideCells::PlaceMarkers(engine::Object& posList) {
    const std::vector<engine::Object*> cells = Cells();
    if (cells.size() < posList.ChildCount()) {
        spdlog::warn("{} has {} markers and the round {} guided cells; the rest stay where they are",
                     posList.Path(), posList.ChildCount(), cells.size());
    }
    // Without cells this is 0 and no marker moves; surplus cells are ignored in the same way.
    const std::size_t placed = std::min(cells.size(), posList.ChildCount());
    for (std::size_t i = 0; i < placed; ++i) {
        GuideParts::CoverTarget(*posList.Child(i), *cells[i]);
    }
}
