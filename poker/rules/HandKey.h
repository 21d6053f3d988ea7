#pragma once

#include "poker/rules/Card.h"
#include "poker/rules/PreparedHand.h"

#include <array>
#include <cstdint>
#include <span>

// A hand on the hot path: the five card codes (Card::code) in position order.
using CompactHand = std::array<uint8_t, PreparedHand::HandSize>;

// The per-code bits behind HandKey, worked out at compile time.
namespace handKeyTables {

// Every byte has an entry, so a stray code reads as a card no deck makes instead of out of range.
inline constexpr int TableSize = 256;
inline constexpr int NaturalCodes = 52;
inline constexpr int WildCodes = 5;
inline constexpr unsigned WildSymbol = 13;
inline constexpr unsigned CountBits = 3;
inline constexpr unsigned BlackJackFlag = 4;
inline constexpr unsigned FirstPositionFlag = 5;

constexpr bool IsNatural(int code) {
    return code < NaturalCodes;
}
constexpr bool IsWild(int code) {
    return code >= NaturalCodes && code < NaturalCodes + WildCodes;
}
constexpr unsigned RankOf(int code) {
    return static_cast<unsigned>(code % PreparedHand::RanksPerSuit);
}
constexpr unsigned SuitOf(int code) {
    return static_cast<unsigned>(code / PreparedHand::RanksPerSuit);
}

// The count field of the card's rank.
inline constexpr auto countWeights = [] {
    std::array<uint64_t, TableSize> weights{};
    for (int code = 0; code < TableSize; ++code) {
        if (IsNatural(code)) {
            weights[code] = uint64_t{1} << (CountBits * RankOf(code));
        } else if (IsWild(code)) {
            weights[code] = uint64_t{1} << (CountBits * WildSymbol);
        }
    }
    return weights;
}();

// The suit's bit, the black Jack's bit and, for a Ten to Ace, the bit of the one position it may hold in a
// sequential royal (the Ten at the left). Wild cards have none of them.
inline constexpr auto cardFlags = [] {
    std::array<uint32_t, TableSize> flags{};
    constexpr auto ten = static_cast<unsigned>(Card::Value::Ten);
    constexpr auto jack = static_cast<unsigned>(Card::Value::Jack);
    for (int code = 0; code < NaturalCodes; ++code) {
        const unsigned rank = RankOf(code);
        const unsigned suit = SuitOf(code);
        flags[code] = 1U << suit;
        if (rank == jack && (suit == 0 || suit == 3)) {
            flags[code] |= 1U << BlackJackFlag;
        }
        if (rank >= ten) {
            flags[code] |= 1U << (FirstPositionFlag + rank - ten);
        }
    }
    return flags;
}();

// One bit per distinct card; a card no deck makes has the top bit, which no dealt hand may hold.
inline constexpr auto cardBits = [] {
    std::array<uint64_t, TableSize> bits{};
    for (int code = 0; code < TableSize; ++code) {
        bits[code] =
            IsNatural(code) || IsWild(code) ? uint64_t{1} << code : uint64_t{1} << Card::NotDealableCode;
    }
    return bits;
}();

} // namespace handKeyTables

// Everything the hand matchers can see of a hand, as one 64-bit key made from per-code bits that are worked
// out at compile time: a three-bit count per rank (the wild cards counting as a fourteenth rank), whether
// the real cards share a suit, whether a black Jack is among them, and whether the hand is a natural Ten to
// Ace of one suit laid out in order. Two hands with the same key get the same row in every paytable.
class HandKey final {
public:
    static constexpr unsigned WildSymbol = handKeyTables::WildSymbol;
    static constexpr unsigned CountBits = handKeyTables::CountBits;
    static constexpr unsigned SuitedBit = 42;
    static constexpr unsigned BlackJackBit = 43;
    static constexpr unsigned SequentialBit = 44;

    HandKey() = delete;

    // The key of five dealable cards; cards held twice give some key, not a meaningful one.
    static uint64_t Of(const CompactHand& hand) {
        uint64_t counts = 0;
        unsigned seen = 0;
        unsigned inOrder = ~0U;
#pragma GCC unroll 5
        for (unsigned i = 0; i < hand.size(); ++i) {
            counts += countWeights[hand[i]];
            seen |= cardFlags[hand[i]];
            inOrder &= cardFlags[hand[i]] >> i;
        }
        const unsigned suits = seen & SuitMask;
        const uint64_t suited = (suits & (suits - 1)) == 0 ? 1 : 0;
        const uint64_t blackJack = (seen >> BlackJackFlag) & 1U;
        const uint64_t sequential = (inOrder >> FirstPositionFlag) & suited;
        return counts | suited << SuitedBit | blackJack << BlackJackBit | sequential << SequentialBit;
    }

    // True when the hand holds five dealable cards, none twice. Five distinct powers of two sum to their
    // union and any repeat makes the sum larger, so one comparison catches every repeated card.
    static bool IsDealt(const CompactHand& hand) {
        uint64_t sum = 0;
        uint64_t all = 0;
#pragma GCC unroll 5
        for (const uint8_t code : hand) {
            sum += cardBits[code];
            all |= cardBits[code];
        }
        return ((sum ^ all) | (all >> Card::NotDealableCode)) == 0;
    }

    // A code that some deck's card carries.
    static constexpr bool IsCardCode(uint8_t code) {
        return handKeyTables::IsNatural(code) || handKeyTables::IsWild(code);
    }

    static CompactHand FromCards(std::span<const Card* const, PreparedHand::HandSize> hand) {
        CompactHand codes{};
        for (size_t i = 0; i < codes.size(); ++i) {
            codes[i] = hand[i]->code;
        }
        return codes;
    }

    // Codes standing for evaluator indices, a wild card (WildIndex) as the Joker; none for other entries.
    static bool FromIndices(std::span<const int, PreparedHand::HandSize> indices, CompactHand& codes);

private:
    static constexpr unsigned SuitMask = 0xF;
    static constexpr unsigned BlackJackFlag = handKeyTables::BlackJackFlag;
    static constexpr unsigned FirstPositionFlag = handKeyTables::FirstPositionFlag;
    static constexpr const auto& countWeights = handKeyTables::countWeights;
    static constexpr const auto& cardFlags = handKeyTables::cardFlags;
    static constexpr const auto& cardBits = handKeyTables::cardBits;
};
