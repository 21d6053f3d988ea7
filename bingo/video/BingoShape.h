#pragma once

#include "bingo/video/BingoNumber.h"

#include <array>
#include <compare>
#include <map>
#include <vector>

namespace BingoTime {

// A cell of a card model by column and row, row 0 at the bottom as on the card.
struct ShapeCell final {
    int hori = 0;
    int vert = 0;

    auto operator<=>(const ShapeCell&) const = default;
};

// A card without a screen: its numbers, its win patterns, a mark per cell, and the split of the
// cells into keys and the rest that the video round plans its calls with. Every pattern holds a
// key, so no pattern completes unless one of its keys is called; a key with one of its
// remainders is a whole row or column. It counts exactly the lines a real card counts.
class BingoShape final {
public:
    using Pattern = std::vector<ShapeCell>;
    // A key's row without it, then its column without it.
    using Remainders = std::array<std::vector<ShapeCell>, 2>;

    BingoShape(int hori, int vert);

    // Cell (c, r) takes numbers[r + vert × c], the card's own order; a short list changes nothing.
    void InitShapeNumber(const std::vector<int>& numbers);
    // Chooses the keys of a square model that has just been loaded; once per model.
    void CreateKeyAndNoKeyNumber();
    Remainders GetDontKey(int hori, int vert) const;

    // Marks every cell whose number is in the list; other marks stay.
    void SetShapeState(const std::vector<int>& numbers);
    void SetShapeState(int hori, int vert, bool state);
    void ClearnState(bool state);
    // The complete patterns, in pattern order.
    std::vector<Pattern> GetShapeBingo() const;
    void PrintShape() const;

    int Hori() const { return _hori; }
    int Vert() const { return _vert; }
    const BingoNumber& Cell(ShapeCell cell) const;
    BingoNumber& Cell(ShapeCell cell);
    std::vector<int> NumbersOf(const std::vector<ShapeCell>& cells) const;

    const std::vector<Pattern>& Patterns() const { return bingoShape; }
    const std::vector<ShapeCell>& Keys() const { return keyNumber; }
    const std::vector<ShapeCell>& NoKeys() const { return dontkeyNumber; }
    const std::map<ShapeCell, Remainders>& KeyMap() const { return keyToDontKeyMap; }

private:
    void CreateBingoShape();
    bool Contains(int hori, int vert) const;
    std::size_t IndexOf(ShapeCell cell) const;
    std::vector<int> DrawKeyRows() const;
    void AddKey(ShapeCell cell);

    int _hori;
    int _vert;
    // Column by column, like the card: cell (c, r) at r + vert × c.
    std::vector<BingoNumber> shape;
    std::vector<Pattern> bingoShape;
    std::vector<ShapeCell> keyNumber;
    std::vector<ShapeCell> dontkeyNumber;
    std::map<ShapeCell, Remainders> keyToDontKeyMap;
};

} // namespace BingoTime
