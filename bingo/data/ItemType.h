#pragma once

namespace BingoTime {

// Items that lie on bingo cells and the power-ups that lay or daub them.
enum class ItemType {
    None = 0,
    Coin = 1,
    Xp = 2,
    Box = 3,
    Diamond = 4,
    BingoEffect = 5,
    Bingo = 6,
    AddTime = 7,
    ZhuanShi = 8,
    AutoSelect1 = 9,
    AutoSelect2 = 10,
    AutoSelect3 = 11,
    AutoSelect4 = 12,
    AddBall_1 = 13,
};

// Whether a cell is daubed.
enum class ItemState { UnSelected = 0, Selected = 1 };

} // namespace BingoTime
