/*
 * Models a card as a flat list of cells and works on it by column and row. The constructor fixes
 * the size and the win patterns; InitShapeNumber then fills in numbers, the SetShapeState calls
 * mark cells, and GetShapeBingo compares the marks with the patterns. Separately,
 * CreateKeyAndNoKeyNumber splits a square card into keys and other cells. Patterns and keys hold
 * positions, not numbers, so loading new numbers leaves them valid.
 */
#include "bingo/video/BingoShape.h"

#include "app/util/CommonTools.h"
#include "engine/random/Random.h"

#include <algorithm>
#include <numeric>
#include <spdlog/spdlog.h>
#include <string>

namespace BingoTime {

BingoShape::BingoShape(int hori, int vert) : _hori(std::max(hori, 0)), _vert(std::max(vert, 0)) {
    if (hori < 0 || vert < 0) {
        spdlog::warn("A card model of {} x {} cells was asked for; a negative side counts as 0", hori, vert);
    }
    shape.resize(static_cast<std::size_t>(_hori) * static_cast<std::size_t>(_vert));
    CreateBingoShape();
}

// Pattern order is corners, the two diagonals on square cards, columns, then rows, and
// GetShapeBingo reports in that order. A 5 x 5 card has 1 + 2 + 5 + 5 = 13 patterns.
void BingoShape::CreateBingoShape() {
    // Without this return the corners would name column or row -1, which Cell cannot look up.
    if (_hori == 0 || _vert == 0) {
        return;
    }
    bingoShape.push_back({{0, 0}, {0, _vert - 1}, {_hori - 1, 0}, {_hori - 1, _vert - 1}});
    if (_hori == _vert) {
        Pattern rising;
        Pattern falling;
        for (int i = 0; i < _hori; ++i) {
            rising.push_back({i, i});
            falling.push_back({i, _hori - 1 - i});
        }
        bingoShape.push_back(std::move(rising));
        bingoShape.push_back(std::move(falling));
    }
    for (int c = 0; c < _hori; ++c) {
        Pattern column;
        for (int r = 0; r < _vert; ++r) {
            column.push_back({c, r});
        }
        bingoShape.push_back(std::move(column));
    }
    for (int r = 0; r < _vert; ++r) {
        Pattern row;
        for (int c = 0; c < _hori; ++c) {
            row.push_back({c, r});
        }
        bingoShape.push_back(std::move(row));
    }
}

// Numbers beyond the cell count are ignored, and the marks are left as they were.
void BingoShape::InitShapeNumber(const std::vector<int>& numbers) {
    if (numbers.size() < shape.size()) {
        spdlog::warn("A card model of {} cells was given {} numbers; it keeps its numbers", shape.size(),
                     numbers.size());
        return;
    }
    for (std::size_t i = 0; i < shape.size(); ++i) {
        shape[i].number = numbers[i];
    }
}

bool BingoShape::Contains(int hori, int vert) const {
    return hori >= 0 && vert >= 0 && hori < _hori && vert < _vert;
}

// With five rows, cell (2, 3) is at 3 + 5 × 2 = 13. The cell must lie on the card: a row too high
// can land in the next column, as (0, 5) gives 5, the index of (1, 0).
std::size_t BingoShape::IndexOf(ShapeCell cell) const {
    return static_cast<std::size_t>(cell.vert) +
           static_cast<std::size_t>(_vert) * static_cast<std::size_t>(cell.hori);
}

const BingoNumber& BingoShape::Cell(ShapeCell cell) const {
    return shape.at(IndexOf(cell));
}

BingoNumber& BingoShape::Cell(ShapeCell cell) {
    return shape.at(IndexOf(cell));
}

std::vector<int> BingoShape::NumbersOf(const std::vector<ShapeCell>& cells) const {
    std::vector<int> numbers;
    numbers.reserve(cells.size());
    for (ShapeCell cell : cells) {
        numbers.push_back(Cell(cell).number);
    }
    return numbers;
}

// Row k for column k: one key per row and per column. Column 0 keeps row 0, and the middle
// column never takes the free centre, so the centre is never a key.
std::vector<int> BingoShape::DrawKeyRows() const {
    std::vector<int> rows(static_cast<std::size_t>(_hori));
    std::iota(rows.begin(), rows.end(), 0);
    CommonTools::RandomConfuseList(rows, 1);
    const int middle = _hori / 2;
    // A card of one column has only row 0 to give, so the loop below could never end there.
    if (_hori % 2 == 1 && _hori > 1) {
        auto& random = engine::Random::Default();
        // Swapping keeps one key per row and column, where drawing a fresh row could repeat one.
        // The partner is drawn from column 1 up, so column 0 keeps its row 0; drawing the middle
        // itself changes nothing and the loop tries again.
        while (rows[static_cast<std::size_t>(middle)] == middle) {
            CommonTools::Swap(rows, middle, random.Range(1, _hori));
        }
    }
    return rows;
}

void BingoShape::AddKey(ShapeCell cell) {
    keyNumber.push_back(cell);
    keyToDontKeyMap.emplace(cell, GetDontKey(cell.hori, cell.vert));
}

// The drawn rows put a key in each column and each row. Column 0's key at (0, 0) also covers the
// rising diagonal and the corners, but the falling diagonal could be left without one, so the top
// left cell is added as an extra key. A 5 x 5 card thus has 6 keys and 19 other cells.
void BingoShape::CreateKeyAndNoKeyNumber() {
    keyNumber.clear();
    dontkeyNumber.clear();
    if (_hori != _vert || _hori == 0) {
        spdlog::warn("Keys are chosen on square card models only; this one is {} x {}", _hori, _vert);
        return;
    }
    const std::vector<int> rows = DrawKeyRows();
    const ShapeCell topLeft{0, _vert - 1};
    AddKey(topLeft);
    for (int c = 0; c < _hori; ++c) {
        for (int r = 0; r < _vert; ++r) {
            const ShapeCell cell{c, r};
            // Already a key; going on would list it among the other cells, or twice as a key on a
            // 1 x 1 card.
            if (cell == topLeft) {
                continue;
            }
            if (r == rows[static_cast<std::size_t>(c)]) {
                AddKey(cell);
            } else {
                dontkeyNumber.push_back(cell);
            }
        }
    }
}

// For (0, 0) on a 5 x 5 card the first list is (1, 0) to (4, 0) and the second (0, 1) to (0, 4). A
// cell off the card gives two empty lists.
BingoShape::Remainders BingoShape::GetDontKey(int hori, int vert) const {
    Remainders remainders;
    if (!Contains(hori, vert)) {
        return remainders;
    }
    for (int c = 0; c < _hori; ++c) {
        if (c != hori) {
            remainders[0].push_back({c, vert});
        }
    }
    for (int r = 0; r < _vert; ++r) {
        if (r != vert) {
            remainders[1].push_back({hori, r});
        }
    }
    return remainders;
}

void BingoShape::SetShapeState(const std::vector<int>& numbers) {
    for (BingoNumber& cell : shape) {
        if (std::ranges::find(numbers, cell.number) != numbers.end()) {
            cell.isSelect = true;
        }
    }
}

// A cell off the card is ignored here, while Cell expects a valid one.
void BingoShape::SetShapeState(int hori, int vert, bool state) {
    if (Contains(hori, vert)) {
        Cell({hori, vert}).isSelect = state;
    }
}

void BingoShape::ClearnState(bool state) {
    for (BingoNumber& cell : shape) {
        cell.isSelect = state;
    }
}

// Patterns that share cells each count, so a fully marked 5 x 5 card returns all 13. Marks are
// only read, so a line completed earlier is returned again on each call.
std::vector<BingoShape::Pattern> BingoShape::GetShapeBingo() const {
    std::vector<Pattern> complete;
    for (const Pattern& pattern : bingoShape) {
        if (std::ranges::all_of(pattern, [this](ShapeCell cell) { return Cell(cell).isSelect; })) {
            complete.push_back(pattern);
        }
    }
    return complete;
}

// Each printed line is one column, from the bottom row up.
void BingoShape::PrintShape() const {
    for (int c = 0; c < _hori; ++c) {
        std::string line = "line " + std::to_string(c) + " :[ ";
        for (int r = 0; r < _vert; ++r) {
            line += std::to_string(Cell({c, r}).number) + ", ";
        }
        spdlog::debug("{}]", line);
    }
}

} // namespace BingoTime
