/*
 * Builds the lookup tables that Evaluate reads, numbering every class of five-card hand from best
 * to worst. BuildMaskTables covers hands of five different ranks, keyed by rank mask.
 * RankRepeatedRanks lists the remaining hands as prime products with their numbers, and BuildHash
 * finds the adjustments that give each product a slot of its own. Both halves count upwards while
 * walking the hands from high to low, so the loop order is what makes the numbers right.
 */
#include "CactusKevYardstick.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

// Indexed by rank. Prime factors are unique, so a product identifies the ranks and their repeats
// whatever the card order. The largest, four aces and a king, is 41^4 * 37 = 104553157 and fits 32
// bits.
constexpr std::array<uint32_t, CactusKevYardstick::RankCount> rankPrimes{2,  3,  5,  7,  11, 13, 17,
                                                                         19, 23, 29, 31, 37, 41};
constexpr int Ace = 12;
// Bits 12 and 0 to 3: the ace with Two to Five.
constexpr uint32_t WheelMask = 0x100F;

// `top` is the highest rank, 3 (Five) to 12. Ace high gives 0x1F << 8 = 0x1F00; the Five needs its
// own mask, as its shift would be -1.
uint32_t StraightMask(int top) {
    return top == 3 ? WheelMask : 0x1FU << (top - 4);
}

bool IsStraight(uint32_t mask) {
    for (int top = Ace; top >= 3; --top) {
        if (mask == StraightMask(top)) {
            return true;
        }
    }
    return false;
}

// Calls visit(ranks) for every set of `count` different ranks from `ranks` order, highest sets first.
template <typename Visit>
void ForEachSet(const std::vector<int>& ranks, size_t count, std::vector<int>& chosen, size_t from,
                const Visit& visit) {
    // `chosen` must arrive empty for the sizes to match. Each push is undone after the recursion,
    // so callers can reuse one vector.
    if (chosen.size() == count) {
        visit(chosen);
        return;
    }
    for (size_t i = from; i < ranks.size(); ++i) {
        chosen.push_back(ranks[i]);
        // Going on from i + 1 yields each set once, its ranks in the order of `ranks`.
        ForEachSet(ranks, count, chosen, i + 1, visit);
        chosen.pop_back();
    }
}

// Every rank but the excluded, highest first.
std::vector<int> RanksWithout(std::initializer_list<int> excluded) {
    std::vector<int> ranks;
    for (int rank = Ace; rank >= 0; --rank) {
        if (std::ranges::find(excluded, rank) == excluded.end()) {
            ranks.push_back(rank);
        }
    }
    return ranks;
}

uint32_t ProductOf(const std::vector<int>& ranks) {
    return std::accumulate(ranks.begin(), ranks.end(), uint32_t{1},
                           [](uint32_t product, int rank) { return product * rankPrimes[rank]; });
}

} // namespace

// Rank 11 of suit 2 gives 0x08004B25: rank bit 27, suit bit 14, rank 0xB and prime 37 (0x25).
uint32_t CactusKevYardstick::CardOf(int rank, int suit) {
    return (1U << (RankBitShift + rank)) | (0x1000U << suit) | (static_cast<uint32_t>(rank) << 8) |
           rankPrimes[rank];
}

CactusKevYardstick::CactusKevYardstick() {
    BuildMaskTables();
    BuildHash(RankRepeatedRanks());
}

// Straight flushes rank 1..10, flushes 323..1599, straights 1600..1609 and five different ranks
// 6186..7462; the classes between hold the hands with a repeated rank.
void CactusKevYardstick::BuildMaskTables() {
    constexpr int straightFlushFirst = 1;
    constexpr int flushFirst = 323;
    constexpr int straightFirst = 1600;
    constexpr int highCardFirst = 6186;
    for (int top = Ace; top >= 3; --top) {
        flushes[StraightMask(top)] = static_cast<uint16_t>(straightFlushFirst + Ace - top);
        uniqueFive[StraightMask(top)] = static_cast<uint16_t>(straightFirst + Ace - top);
    }
    int next = 0;
    std::vector<int> chosen;
    ForEachSet(RanksWithout({}), 5, chosen, 0, [&](const std::vector<int>& ranks) {
        uint32_t mask = 0;
        for (const int rank : ranks) {
            mask |= 1U << rank;
        }
        // Straights already have their numbers and must not use up a count. The first set numbered
        // is therefore A K Q J 9, as 323 and 6186.
        if (IsStraight(mask)) {
            return;
        }
        flushes[mask] = static_cast<uint16_t>(flushFirst + next);
        // Masks never written stay 0, which Evaluate takes as the sign of a repeated rank.
        uniqueFive[mask] = static_cast<uint16_t>(highCardFirst + next);
        ++next;
    });
}

// Four of a kind, full house, three of a kind, two pair, one pair: each group high to low, kickers last.
std::vector<CactusKevYardstick::RankedProduct> CactusKevYardstick::RankRepeatedRanks() const {
    std::vector<RankedProduct> products;
    // Four of a kind takes 13 * 12 = 156 numbers, 11..166, and full houses the next 156, up to
    // 322.
    uint16_t rank = 11;
    const auto add = [&](std::vector<int> ranks) { products.push_back({ProductOf(ranks), rank++}); };
    std::vector<int> chosen;
    for (int quad = Ace; quad >= 0; --quad) {
        for (const int kicker : RanksWithout({quad})) {
            add({quad, quad, quad, quad, kicker});
        }
    }
    for (int trips = Ace; trips >= 0; --trips) {
        for (const int pair : RanksWithout({trips})) {
            add({trips, trips, trips, pair, pair});
        }
    }
    // Jumps over the flushes and straights in 323..1609. Three of a kind then ends at 2467, two
    // pair at 3325 and one pair at 6185.
    rank = 1610;
    for (int trips = Ace; trips >= 0; --trips) {
        ForEachSet(RanksWithout({trips}), 2, chosen, 0, [&](const std::vector<int>& kickers) {
            add({trips, trips, trips, kickers[0], kickers[1]});
        });
    }
    for (int high = Ace; high >= 0; --high) {
        // Starting below `high` lists each two pair once, with the higher pair first.
        for (int low = high - 1; low >= 0; --low) {
            for (const int kicker : RanksWithout({high, low})) {
                add({high, high, low, low, kicker});
            }
        }
    }
    for (int pair = Ace; pair >= 0; --pair) {
        ForEachSet(RanksWithout({pair}), 3, chosen, 0, [&](const std::vector<int>& kickers) {
            add({pair, pair, kickers[0], kickers[1], kickers[2]});
        });
    }
    return products;
}

// Places the products' buckets, fullest first, each at the first adjustment that finds all its slots free.
void CactusKevYardstick::BuildHash(const std::vector<RankedProduct>& products) {
    std::vector<std::vector<const RankedProduct*>> buckets(AdjustCount);
    for (const RankedProduct& product : products) {
        // Must use the same Mix and LowPart as Hash, or a lookup would read another bucket's
        // adjustment. The buckets hold pointers into `products`, which has to stay unchanged
        // meanwhile.
        buckets[LowPart(Mix(product.product))].push_back(&product);
    }
    std::vector<uint32_t> order(AdjustCount);
    std::iota(order.begin(), order.end(), 0U);
    // Large buckets need several free slots at once, so they go in while the table is emptiest.
    std::ranges::stable_sort(order,
                             [&](uint32_t a, uint32_t b) { return buckets[a].size() > buckets[b].size(); });
    std::vector<bool> taken(HashSlots);
    for (const uint32_t bucket : order) {
        const auto& members = buckets[bucket];
        // An empty bucket counts as placed and keeps adjustment 0.
        bool placed = members.empty();
        for (uint32_t adjust = 0; adjust < HashSlots && !placed; ++adjust) {
            std::vector<uint32_t> slots;
            for (const RankedProduct* member : members) {
                // HighPart yields 13 bits and adjust is below 8192, so the XOR stays inside the
                // table.
                slots.push_back(HighPart(Mix(member->product)) ^ adjust);
            }
            std::ranges::sort(slots);
            // Sorting puts equal slots side by side. Two members with the same HighPart collide at
            // every adjustment, so such a bucket ends in the throw below.
            placed = std::ranges::adjacent_find(slots) == slots.end() &&
                     std::ranges::none_of(slots, [&taken](uint32_t slot) { return taken[slot]; });
            if (placed) {
                hashAdjust[bucket] = static_cast<uint16_t>(adjust);
                for (const RankedProduct* member : members) {
                    const uint32_t slot = HighPart(Mix(member->product)) ^ adjust;
                    taken[slot] = true;
                    hashValues[slot] = member->rank;
                }
            }
        }
        if (!placed) {
            throw std::logic_error("the yardstick's hash has no room for a bucket");
        }
    }
}
