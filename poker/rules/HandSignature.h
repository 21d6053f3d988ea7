#pragma once

#include "poker/rules/Card.h"
#include "poker/rules/PreparedHand.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

// C(n, k) for n below 18 and k up to 5: enough to rank five sorted symbols of fourteen.
inline constexpr auto handSignatureBinomials = [] {
    std::array<std::array<uint16_t, PreparedHand::HandSize + 1>, 18> table{};
    for (size_t n = 0; n < table.size(); ++n) {
        table[n][0] = 1;
        for (size_t k = 1; k < table[n].size(); ++k) {
            table[n][k] = n == 0 ? 0 : static_cast<uint16_t>(table[n - 1][k - 1] + table[n - 1][k]);
        }
    }
    return table;
}();

// Everything the hand matchers can see of a hand, packed into one small index: the multiset of ranks (the
// wild cards counting as a fourteenth rank), whether the real cards share a suit, whether a black Jack is
// among them, and whether the hand is a natural Ten to Ace of one suit laid out in order.
class HandSignature final {
public:
    using Hand = std::array<const Card*, PreparedHand::HandSize>;

    static constexpr unsigned WildSymbol = 13;
    // Multisets of five from fourteen symbols: C(18, 5).
    static constexpr int MultisetCount = 8568;
    static constexpr int FlagCount = 8;
    static constexpr int Count = MultisetCount * FlagCount;

    HandSignature() = delete;

    // The signature of five dealable cards in position order.
    static int Of(const Hand& hand);
    // Evaluator indices of a hand with this signature, in position order; none when no hand has it.
    static std::optional<std::array<int, PreparedHand::HandSize>> Representative(int signature);

private:
    static std::optional<std::array<int, PreparedHand::HandSize>> Find(int signature);

    static constexpr unsigned SequentialFlag = 4;
    static constexpr unsigned SuitedFlag = 2;
    static constexpr unsigned BlackJackFlag = 1;

    static constexpr void CompareSwap(unsigned& a, unsigned& b) {
        const unsigned low = std::min(a, b);
        b = std::max(a, b);
        a = low;
    }

    // Colex rank of the sorted symbols, read as the strictly rising set symbol[i] + i.
    static constexpr int MultisetIndex(std::array<unsigned, PreparedHand::HandSize> symbols) {
        // An optimal sorting network for five: branch-free and in registers.
        CompareSwap(symbols[0], symbols[1]);
        CompareSwap(symbols[3], symbols[4]);
        CompareSwap(symbols[2], symbols[4]);
        CompareSwap(symbols[2], symbols[3]);
        CompareSwap(symbols[1], symbols[4]);
        CompareSwap(symbols[0], symbols[3]);
        CompareSwap(symbols[0], symbols[2]);
        CompareSwap(symbols[1], symbols[3]);
        CompareSwap(symbols[1], symbols[2]);
        int index = 0;
#pragma GCC unroll 5
        for (unsigned i = 0; i < symbols.size(); ++i) {
            index += handSignatureBinomials[symbols[i] + i][i + 1];
        }
        return index;
    }

    friend class HandSignatureRepresentatives;
};

inline int HandSignature::Of(const Hand& hand) {
    constexpr auto jack = static_cast<unsigned>(Card::Value::Jack);
    constexpr auto ten = static_cast<unsigned>(Card::Value::Ten);
    std::array<unsigned, PreparedHand::HandSize> symbols{};
    unsigned suitMask = 0;
    unsigned blackJack = 0;
    unsigned inOrder = 1;
    // Unrolled, the five cards stay in registers: about three times the throughput of the plain loop.
#pragma GCC unroll 5
    for (unsigned i = 0; i < symbols.size(); ++i) {
        const auto value = static_cast<unsigned>(hand[i]->value);
        const bool wild = value >= WildSymbol;
        // Suits are 0, 13, 26 and 39; the mask keeps the shift in range whatever the card holds.
        const unsigned suitIndex = (static_cast<unsigned>(hand[i]->suit) / PreparedHand::RanksPerSuit) & 3U;
        symbols[i] = wild ? WildSymbol : value;
        suitMask |= wild ? 0U : 1U << suitIndex;
        blackJack |= static_cast<unsigned>(value == jack && (suitIndex == 0 || suitIndex == 3));
        inOrder &= static_cast<unsigned>(value == ten + i);
    }
    const unsigned suited = static_cast<unsigned>((suitMask & (suitMask - 1)) == 0);
    const unsigned flags =
        (inOrder & suited) * SequentialFlag + suited * SuitedFlag + blackJack * BlackJackFlag;
    return MultisetIndex(symbols) * FlagCount + static_cast<int>(flags);
}
