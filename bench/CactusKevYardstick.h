#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The yardstick the hand evaluator is measured against: a classic five-card poker ranker. A card is a 32-bit
// word holding its rank bit, suit bit, rank and rank prime; a flush or five different ranks is read from a
// table by the ranks' bit mask, and any other hand by a perfect hash of the product of its rank primes.
// Hands rank from 1 (royal flush) to 7462 (seven high). The tables are built at start-up.
class CactusKevYardstick final {
public:
    static constexpr int RankCount = 13;
    static constexpr int ClassCount = 7462;

    CactusKevYardstick();

    // rank 0 (Two) .. 12 (Ace), suit 0..3.
    static uint32_t CardOf(int rank, int suit);

    int Evaluate(uint32_t c1, uint32_t c2, uint32_t c3, uint32_t c4, uint32_t c5) const {
        const uint32_t ranks = (c1 | c2 | c3 | c4 | c5) >> RankBitShift;
        if ((c1 & c2 & c3 & c4 & c5 & SuitBits) != 0) {
            return flushes[ranks];
        }
        if (const int unique = uniqueFive[ranks]; unique != 0) {
            return unique;
        }
        const uint32_t product =
            (c1 & PrimeBits) * (c2 & PrimeBits) * (c3 & PrimeBits) * (c4 & PrimeBits) * (c5 & PrimeBits);
        return hashValues[Hash(product)];
    }

private:
    static constexpr unsigned RankBitShift = 16;
    static constexpr uint32_t SuitBits = 0xF000;
    static constexpr uint32_t PrimeBits = 0xFF;
    static constexpr unsigned MaskCount = 1U << RankCount;
    static constexpr unsigned AdjustCount = 512;
    static constexpr unsigned HashSlots = 8192;

    // The mixing steps of the published hash; the adjustments that make it perfect are found at start-up.
    static uint32_t Mix(uint32_t u) {
        u += 0xe91aaa35U;
        u ^= u >> 16;
        u += u << 8;
        u ^= u >> 4;
        return u;
    }
    static uint32_t HighPart(uint32_t mixed) { return (mixed + (mixed << 2)) >> 19; }
    static uint32_t LowPart(uint32_t mixed) { return (mixed >> 8) & (AdjustCount - 1); }
    uint32_t Hash(uint32_t product) const {
        const uint32_t mixed = Mix(product);
        return HighPart(mixed) ^ hashAdjust[LowPart(mixed)];
    }

    struct RankedProduct {
        uint32_t product;
        uint16_t rank;
    };

    void BuildMaskTables();
    std::vector<RankedProduct> RankRepeatedRanks() const;
    void BuildHash(const std::vector<RankedProduct>& products);

    std::array<uint16_t, MaskCount> flushes{};
    std::array<uint16_t, MaskCount> uniqueFive{};
    std::array<uint16_t, AdjustCount> hashAdjust{};
    std::array<uint16_t, HashSlots> hashValues{};
};
