#pragma once

namespace BingoTime {

// The state of the bingo round in play; only PlayIng runs the clock and takes daubs.
enum class GameState { Stop = 0, PlayIng = 1, Init = 2, GameOver = 3, AutoSelect = 4 };

enum class GamePlayModel { BingoTime = 0, VdioBingo = 1, None = 2 };

} // namespace BingoTime
