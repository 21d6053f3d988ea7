/*
 * Builds tables that give, for each set of zero to four cards, the total pay of the five-card
 * hands holding it, and answers lookups from them. The constructor fills the four-card table
 * straight from the hands, then derives each smaller size from the one above, so the order must
 * stay largest first. Lookups only read; a full five-card set has no table and goes to HandPay.
 */
#include "poker/analysis/SubsetTally.h"

SubsetTally::SubsetTally(int cardCount, std::span<const int8_t> handRows, std::vector<int32_t> rowPays)
    : cardCount(cardCount), handRows(handRows), rowPays(std::move(rowPays)) {
    for (int size = 0; size < CardSubsets::HandSize; ++size) {
        bySize[static_cast<size_t>(size)].assign(CardSubsets::Binomial(cardCount, size), 0);
    }
    TallyFours();
    for (int size = CardSubsets::HandSize - 2; size >= 0; --size) {
        TallyDown(size);
    }
}

int64_t SubsetTally::Sum(std::span<const int, CardSubsets::HandSize> sorted, unsigned mask) const {
    if (mask == CardSubsets::SubsetCount - 1) {
        return HandPay(CardSubsets::HandIndex(sorted));
    }
    return bySize[static_cast<size_t>(CardSubsets::SizeOf(mask))][CardSubsets::IndexOf(sorted, mask)];
}

std::array<int64_t, CardSubsets::SubsetCount>
SubsetTally::All(std::span<const int, CardSubsets::HandSize> sorted) const {
    const auto indices = CardSubsets::IndicesOf(sorted);
    std::array<int64_t, CardSubsets::SubsetCount> sums{};
    for (unsigned mask = 0; mask + 1 < CardSubsets::SubsetCount; ++mask) {
        sums[mask] = bySize[static_cast<size_t>(CardSubsets::SizeOf(mask))][indices[mask]];
    }
    sums.back() = HandPay(indices.back());
    return sums;
}

void SubsetTally::TallyFours() {
    std::vector<int64_t>& fours = bySize[4];
    CardSubsets::ForEachHand(
        cardCount, [&](const std::array<int, CardSubsets::HandSize>& cards, uint32_t hand) {
            const int32_t pay = HandPay(hand);
            // A hand adds its pay to the five four-card sets left by dropping one card; hands that
            // pay 0 skip the loop.
            for (unsigned left = 0; pay != 0 && left < CardSubsets::HandSize; ++left) {
                fours[CardSubsets::IndexOf(cards, (CardSubsets::SubsetCount - 1) & ~(1U << left))] += pay;
            }
            return true;
        });
}

void SubsetTally::TallyDown(int size) {
    const std::vector<int64_t>& above = bySize[static_cast<size_t>(size + 1)];
    std::vector<int64_t>& sums = bySize[static_cast<size_t>(size)];
    // Walk the sets of size + 1 in index order: the rising cards in the low slots, unused slots above.
    std::array<int, CardSubsets::HandSize> cards{};
    const int count = size + 1;
    for (int i = 0; i < count; ++i) {
        cards[static_cast<size_t>(i)] = i;
    }
    const unsigned full = (1U << static_cast<unsigned>(count)) - 1;
    for (uint32_t index = 0; index < above.size(); ++index) {
        if (above[index] != 0) {
            for (int left = 0; left < count; ++left) {
                sums[CardSubsets::IndexOf(cards, full & ~(1U << static_cast<unsigned>(left)))] +=
                    above[index];
            }
        }
        // The next set in colex order: raise the lowest card that can rise, reset those below it.
        int slot = 0;
        // From {0,1,2} the slot climbs to 2 and gives {0,1,3}; from {0,1,3} it stops at 1 and,
        // with the reset below, gives {0,2,3}.
        while (slot + 1 < count &&
               cards[static_cast<size_t>(slot)] + 1 == cards[static_cast<size_t>(slot + 1)]) {
            ++slot;
        }
        ++cards[static_cast<size_t>(slot)];
        for (int below = 0; below < slot; ++below) {
            cards[static_cast<size_t>(below)] = below;
        }
    }
    // With size 3, a hand ABCDE reaches the set ABC through both ABCD and ABCE, so its pay was
    // added 5 - 3 = 2 times. Every hand is overcounted equally, which makes the division exact.
    const int64_t reached = CardSubsets::HandSize - size;
    for (int64_t& sum : sums) {
        sum /= reached;
    }
}
