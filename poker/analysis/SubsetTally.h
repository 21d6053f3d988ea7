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
    // `handPays` holds the pay of every five-card hand of a deck of `cardCount` cards, by hand index.
    SubsetTally(int cardCount, std::vector<int32_t> handPays);

    // The tally of the cards of `mask` among five sorted deck indices.
    int64_t Sum(std::span<const int, CardSubsets::HandSize> sorted, unsigned mask) const;
    // The tallies of every subset of five sorted deck indices, by mask.
    std::array<int64_t, CardSubsets::SubsetCount>
    All(std::span<const int, CardSubsets::HandSize> sorted) const;
    int32_t HandPay(uint32_t handIndex) const { return handPays[handIndex]; }

private:
    void TallyFours();
    // Each hand above a set of `size` cards is reached through 5 - size of its sets one card larger.
    void TallyDown(int size);

    int cardCount;
    std::vector<int32_t> handPays;
    std::array<std::vector<int64_t>, CardSubsets::HandSize> bySize;
};
