#pragma once

#include "poker/rules/HandKey.h"
#include "poker/rules/PreparedHand.h"

#include <array>
#include <cstdint>
#include <vector>

// A perfect hash of the keys of every hand that can be dealt into a few thousand slots: the key times a
// multiplier gives a slot and a bucket, and the bucket's displacement moves its keys apart. Found once, for
// all paytables alike; with the row table of a paytable it stays within the first-level cache.
class HandKeyHash final {
public:
    static constexpr unsigned SlotBits = 14;
    static constexpr size_t SlotCount = size_t{1} << SlotBits;
    static constexpr unsigned BucketBits = 11;
    static constexpr size_t BucketCount = size_t{1} << BucketBits;

    // Every key a dealt hand other than the sequential royal can have, with the evaluator indices of one such
    // hand in position order.
    struct KeyedHand {
        uint64_t key;
        std::array<int, PreparedHand::HandSize> hand;
    };

    // The hash itself: what a lookup reads.
    struct Slots {
        static size_t BucketOf(uint64_t mixed) {
            return static_cast<size_t>(mixed >> (64 - SlotBits - BucketBits)) & (BucketCount - 1);
        }
        static size_t FirstSlotOf(uint64_t mixed) { return static_cast<size_t>(mixed >> (64 - SlotBits)); }

        // Below SlotCount for every key, and different for any two keys of dealt hands.
        size_t Slot(uint64_t key) const {
            const uint64_t mixed = key * multiplier;
            return FirstSlotOf(mixed) ^ displacement[BucketOf(mixed)];
        }

        uint64_t multiplier = 0;
        std::array<uint16_t, BucketCount> displacement{};
    };

    // Found on first use.
    static const HandKeyHash& Shared();

    const Slots& GetSlots() const { return slots; }
    const std::vector<KeyedHand>& KeyedHands() const { return keyedHands; }

private:
    HandKeyHash();
    bool TryMultiplier(uint64_t candidate);

    Slots slots;
    std::vector<KeyedHand> keyedHands;
};
