#pragma once

#include "poker/analysis/CardSubsets.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// For every set of up to five cards, the sum of the pays of the five-card hands that contain it. A hold's
// draws are then read off by inclusion and exclusion instead of being dealt out one by one.
class SubsetTally final {
public:
    // `handRows` holds the row of every five-card hand of a deck of `cardCount` cards, by hand index (-1 for
    // none); `rowPays` the pay of each row. The rows are kept by the caller for the tally's life.
    SubsetTally(int cardCount, std::span<const int8_t> handRows, std::vector<int32_t> rowPays);

    // The tally of the cards of `mask` among five sorted deck indices.
    int64_t Sum(std::span<const int, CardSubsets::HandSize> sorted, unsigned mask) const;
    // The tallies of every subset of five sorted deck indices, by mask.
    std::array<int64_t, CardSubsets::SubsetCount>
    All(std::span<const int, CardSubsets::HandSize> sorted) const;
    int32_t HandPay(uint32_t handIndex) const {
        const int row = handRows[handIndex];
        return row < 0 || static_cast<size_t>(row) >= rowPays.size() ? 0 : rowPays[static_cast<size_t>(row)];
    }

private:
    void TallyFours();
    // Each hand above a set of `size` cards is reached through 5 - size of its sets one card larger.
    void TallyDown(int size);

    int cardCount;
    std::span<const int8_t> handRows;
    std::vector<int32_t> rowPays;
    std::array<std::vector<int64_t>, CardSubsets::HandSize> bySize;
};
