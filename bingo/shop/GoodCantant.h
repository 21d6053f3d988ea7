#pragma once

#include "bingo/data/ItemType.h"

#include <utility>
#include <vector>

namespace BingoTime {

// What one power-up pack holds: counts[i] of types[i].
struct GoodCantant final {
    std::vector<ItemType> types;
    std::vector<int> counts;

    GoodCantant() = default;
    GoodCantant(std::vector<ItemType> ty, std::vector<int> cu)
        : types(std::move(ty)), counts(std::move(cu)) {}
};

} // namespace BingoTime
