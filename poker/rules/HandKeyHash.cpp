#include "poker/rules/HandKeyHash.h"

#include "poker/rules/HandSignature.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

// Odd multipliers from a fixed sequence, so every run finds the same hash.
uint64_t NextCandidate(uint64_t& state) {
    state += 0x9E3779B97F4A7C15ULL;
    uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return (z ^ (z >> 31)) | 1U;
}

constexpr int MaxCandidates = 1000;

// The same hand with its first two Jacks the two black ones, when it holds one black Jack among two or more
// Jacks; none otherwise.
std::optional<std::array<int, PreparedHand::HandSize>>
WithBothBlackJacks(const std::array<int, PreparedHand::HandSize>& hand) {
    constexpr int jack = static_cast<int>(Card::Value::Jack);
    constexpr std::array<int, 4> jacksBlackFirst{jack, 3 * PreparedHand::RanksPerSuit + jack,
                                                 PreparedHand::RanksPerSuit + jack,
                                                 2 * PreparedHand::RanksPerSuit + jack};
    const auto isJack = [](int index) {
        return index != PreparedHand::WildIndex && index % PreparedHand::RanksPerSuit == jack;
    };
    const auto jacks = std::ranges::count_if(hand, isJack);
    const auto blackJacks = std::ranges::count_if(
        hand, [&](int index) { return index == jacksBlackFirst[0] || index == jacksBlackFirst[1]; });
    if (jacks < 2 || blackJacks != 1) {
        return std::nullopt;
    }
    auto result = hand;
    size_t next = 0;
    for (int& index : result) {
        if (isJack(index)) {
            index = jacksBlackFirst[next++];
        }
    }
    return result;
}

} // namespace

const HandKeyHash& HandKeyHash::Shared() {
    static const HandKeyHash hash;
    return hash;
}

HandKeyHash::HandKeyHash() {
    // The hand signatures already stand for every class of hand the matchers can tell apart; the key also
    // tells one black Jack from two, and the sequential royal is looked up apart.
    for (int signature = 0; signature < HandSignature::Count; ++signature) {
        const auto representative = HandSignature::Representative(signature);
        CompactHand codes{};
        if (!representative || !HandKey::FromIndices(*representative, codes) ||
            HandKey::IsSequentialRoyal(codes)) {
            continue;
        }
        keyedHands.push_back({HandKey::Of(codes), *representative});
        if (const auto bothBlackJacks = WithBothBlackJacks(*representative)) {
            HandKey::FromIndices(*bothBlackJacks, codes);
            keyedHands.push_back({HandKey::Of(codes), *bothBlackJacks});
        }
    }
    uint64_t state = 0;
    for (int attempt = 0; attempt < MaxCandidates; ++attempt) {
        if (TryMultiplier(NextCandidate(state))) {
            return;
        }
    }
    throw std::logic_error("no perfect hash of the hand keys was found");
}

bool HandKeyHash::TryMultiplier(uint64_t candidate) {
    slots.multiplier = candidate;
    slots.displacement.fill(0);
    std::vector<std::vector<size_t>> buckets(BucketCount);
    for (const KeyedHand& keyed : keyedHands) {
        const uint64_t mixed = keyed.key * candidate;
        buckets[Slots::BucketOf(mixed)].push_back(Slots::FirstSlotOf(mixed));
    }
    std::vector<size_t> order(BucketCount);
    for (size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    // The fullest buckets first, while most slots are free.
    std::ranges::stable_sort(
        order, [&buckets](size_t a, size_t b) { return buckets[a].size() > buckets[b].size(); });
    std::vector<bool> taken(SlotCount);
    for (const size_t bucket : order) {
        const auto& firstSlots = buckets[bucket];
        if (firstSlots.empty()) {
            break;
        }
        // Two keys of one bucket on one slot stay together whatever the shift.
        auto sorted = firstSlots;
        std::ranges::sort(sorted);
        if (std::ranges::adjacent_find(sorted) != sorted.end()) {
            return false;
        }
        bool placed = false;
        for (size_t shift = 0; shift < SlotCount && !placed; ++shift) {
            placed = std::ranges::none_of(firstSlots, [&](size_t slot) { return taken[slot ^ shift]; });
            if (placed) {
                for (const size_t slot : firstSlots) {
                    taken[slot ^ shift] = true;
                }
                slots.displacement[bucket] = static_cast<uint16_t>(shift);
            }
        }
        if (!placed) {
            return false;
        }
    }
    return true;
}
