#pragma once

#include <cstdint>

// The currency a bingo level pays out in ("paytype" of the level table).
enum class GamePayOutType : std::int32_t {
    None = 0,
    Diamon = 1,
    Coin = 2,
};
