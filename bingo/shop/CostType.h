#pragma once

namespace BingoTime {

// What a power-up pack is paid with.
enum class CostType { Dollar = 0, Coin = 1, Diamon = 2, None = 3 };

} // namespace BingoTime
