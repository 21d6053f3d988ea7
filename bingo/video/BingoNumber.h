#pragma once

namespace BingoTime {

// One cell of a card model: the card's number there and whether it is marked.
struct BingoNumber final {
    BingoNumber() = default;
    BingoNumber(int number, bool isSelect) : number(number), isSelect(isSelect) {}

    int number = 0;
    bool isSelect = false;
};

} // namespace BingoTime
