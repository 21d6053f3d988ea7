#pragma once

#include <array>
#include <cstdint>
#include <span>

// The combinatorial number system over deck indices: every set of up to five cards of a deck of up to
// 64 has one dense index among the sets of its size, so tallies over sets are plain arrays.
class CardSubsets final {
public:
    static constexpr int HandSize = 5;
    static constexpr int MaxCards = 64;
    // Subsets of the five cards of a hand, as bit masks over its sorted cards.
    static constexpr unsigned SubsetCount = 1U << HandSize;

    CardSubsets() = delete;

    static uint32_t Binomial(int n, int k) {
        return n < 0 || k < 0 || k > HandSize || n >= MaxCards
                   ? 0
                   : binomials[static_cast<size_t>(n)][static_cast<size_t>(k)];
    }
    // The index of the cards of `mask` among the sets of their size; `sorted` rises strictly.
    static uint32_t IndexOf(std::span<const int, HandSize> sorted, unsigned mask) {
        uint32_t index = 0;
        size_t size = 0;
        for (size_t j = 0; j < HandSize; ++j) {
            if ((mask & (1U << j)) != 0) {
                ++size;
                index += binomials[static_cast<size_t>(sorted[j])][size];
            }
        }
        return index;
    }
    static uint32_t HandIndex(std::span<const int, HandSize> sorted) {
        return IndexOf(sorted, SubsetCount - 1);
    }
    // Every five-card set of a deck in index order, with its rising cards, until the visit returns false.
    template <typename Visit> static void ForEachHand(int cardCount, Visit&& visit) {
        std::array<int, HandSize> cards{};
        uint32_t hand = 0;
        for (cards[4] = 4; cards[4] < cardCount; ++cards[4]) {
            for (cards[3] = 3; cards[3] < cards[4]; ++cards[3]) {
                for (cards[2] = 2; cards[2] < cards[3]; ++cards[2]) {
                    for (cards[1] = 1; cards[1] < cards[2]; ++cards[1]) {
                        for (cards[0] = 0; cards[0] < cards[1]; ++cards[0], ++hand) {
                            if (!visit(cards, hand)) {
                                return;
                            }
                        }
                    }
                }
            }
        }
    }
    static int SizeOf(unsigned mask) { return sizes[mask & (SubsetCount - 1)]; }
    // The index of every subset of five sorted deck indices among the sets of its size, by mask.
    static std::array<uint32_t, SubsetCount> IndicesOf(std::span<const int, HandSize> sorted) {
        std::array<uint32_t, SubsetCount> indices{};
        for (unsigned mask = 1; mask < SubsetCount; ++mask) {
            // The top card of a set adds the binomial of its place, the set's size.
            const unsigned top = 31U - static_cast<unsigned>(__builtin_clz(mask));
            indices[mask] = indices[mask ^ (1U << top)] +
                            binomials[static_cast<size_t>(sorted[top])][static_cast<size_t>(SizeOf(mask))];
        }
        return indices;
    }
    // Sorts five deck indices in place, by a network that compiles without branches.
    static void Sort(std::array<int, HandSize>& cards) {
        const auto order = [&cards](size_t a, size_t b) {
            const int low = cards[a] < cards[b] ? cards[a] : cards[b];
            cards[b] = cards[a] < cards[b] ? cards[b] : cards[a];
            cards[a] = low;
        };
        order(0, 1);
        order(3, 4);
        order(2, 4);
        order(2, 3);
        order(1, 4);
        order(0, 3);
        order(0, 2);
        order(1, 3);
        order(1, 2);
    }

private:
    static constexpr std::array<int, SubsetCount> sizes = [] {
        std::array<int, SubsetCount> table{};
        for (unsigned mask = 0; mask < SubsetCount; ++mask) {
            for (unsigned bit = mask; bit != 0; bit &= bit - 1) {
                ++table[mask];
            }
        }
        return table;
    }();
    static const std::array<std::array<uint32_t, HandSize + 1>, MaxCards> binomials;
};
