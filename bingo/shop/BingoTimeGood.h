#pragma once

#include "bingo/shop/CostType.h"
#include "bingo/shop/GoodCantant.h"

#include <utility>

namespace BingoTime {

// One pack of the power-up shop: its index in its mode's list, what it is paid with, its price
// (balance units for coin packs; the store prices its own products) and its contents.
struct BingoTimeGood final {
    int goodId = 0;
    CostType costType = CostType::Coin;
    float price = 0;
    int canBuyMaxCount = 0;
    int canBuyMinCount = 0;
    int number = 0;
    GoodCantant cantant;

    BingoTimeGood(int id, CostType ct, float pr, GoodCantant ca)
        : goodId(id), costType(ct), price(pr), cantant(std::move(ca)) {}
};

} // namespace BingoTime
