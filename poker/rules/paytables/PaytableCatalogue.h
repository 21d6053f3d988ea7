#pragma once

#include "poker/rules/Deck.h"
#include "poker/rules/PokerUnion.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// Every video poker variant written once, as data: its registry key (the variant's class name), its title,
// its deck and its rows in priority order. The registry and the named variant classes are built from it.
class PaytableCatalogue final {
public:
    // A row: the maker of the row's own matcher and the pays for 1 and 5 coins. A 5-coin pay of 0, like the
    // unwritten 2- to 4-coin pays, is left to the column fill.
    struct Row {
        std::shared_ptr<const PokerUnion> (*makeMatcher)();
        int32_t payColumn1;
        int32_t payColumn5;
    };

    struct Variant {
        std::string_view key;
        std::string_view title;
        std::shared_ptr<const Deck> (*makeDeck)();
        std::vector<Row> rows;
    };

    PaytableCatalogue() = delete;

    // The 38 variants of the level grid in level order, then the two that no level leads to.
    static std::span<const Variant> Variants();
    // The variant registered under `key` (exact, case-sensitive), or none.
    static const Variant* Find(std::string_view key);
};
