#pragma once

#include "poker/rules/Card.h"
#include "poker/rules/PreparedHand.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

// A hand on the hot path: the five card codes (Card::code) in position order.
using CompactHand = std::array<uint8_t, PreparedHand::HandSize>;

// The per-code words behind HandKey, worked out at compile time.
namespace handKeyTables {

// Every byte has an entry, so a stray code reads as a card no deck makes instead of out of range.
inline constexpr int TableSize = 256;
inline constexpr int NaturalCodes = 52;
inline constexpr int WildCodes = 5;
inline constexpr unsigned WildSymbol = 13;
inline constexpr unsigned CountBits = 3;
// A card's word: a three-bit count field per rank (bits 0..41), a four-bit count field per suit (bits
// 42..57, a wild card counting in all four) and a count of black Jacks (bits 58..59). Summed over five
// cards no field overflows.
inline constexpr unsigned SuitFieldsShift = 42;
inline constexpr unsigned SuitFieldBits = 4;
inline constexpr unsigned BlackJackShift = 58;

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

inline constexpr auto cardWords = [] {
    std::array<uint64_t, TableSize> words{};
    constexpr auto jack = static_cast<unsigned>(Card::Value::Jack);
    for (int code = 0; code < TableSize; ++code) {
        if (IsNatural(code)) {
            const unsigned rank = RankOf(code);
            const unsigned suit = SuitOf(code);
            words[code] = uint64_t{1} << (CountBits * rank) | uint64_t{1}
                                                                  << (SuitFieldsShift + SuitFieldBits * suit);
            if (rank == jack && (suit == 0 || suit == 3)) {
                words[code] |= uint64_t{1} << BlackJackShift;
            }
        } else if (IsWild(code)) {
            words[code] = uint64_t{1} << (CountBits * WildSymbol) | uint64_t{0x1111} << SuitFieldsShift;
        }
    }
    return words;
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

// The five codes read as one little-endian number.
inline uint64_t Packed(const CompactHand& hand) {
    // Two loads: one wide copy of five bytes would go through the stack and stall.
    uint32_t low = 0;
    std::memcpy(&low, hand.data(), sizeof(low));
    return low | uint64_t{hand[4]} << 32;
}

// For a natural Ten, the packed codes of its suit's Ten to Ace laid out left to right; no hand packs to the
// entry of any other code.
inline constexpr auto royalInOrderFrom = [] {
    std::array<uint64_t, TableSize> royals{};
    for (int code = 0; code < TableSize; ++code) {
        royals[code] = ~uint64_t{0};
        if (IsNatural(code) && RankOf(code) == static_cast<unsigned>(Card::Value::Ten)) {
            royals[code] = 0;
            for (int i = PreparedHand::HandSize - 1; i >= 0; --i) {
                royals[code] = royals[code] << 8 | static_cast<uint64_t>(code + i);
            }
        }
    }
    return royals;
}();

} // namespace handKeyTables

// Everything the hand matchers can see of a hand but its layout, as one 64-bit key summed from per-code
// words: the count of each rank (the wild cards counting as a fourteenth rank), whether the real cards share
// a suit, and how many black Jacks are among them (one or two read alike to the rows). Two hands with the
// same key get the same row in every paytable, unless one of them is a sequential royal, the one layout a row
// reads.
class HandKey final {
public:
    static constexpr unsigned WildSymbol = handKeyTables::WildSymbol;
    static constexpr unsigned CountBits = handKeyTables::CountBits;
    static constexpr unsigned SuitedBit = handKeyTables::SuitFieldsShift;
    static constexpr unsigned BlackJacksShift = handKeyTables::BlackJackShift;

    HandKey() = delete;

    // The key of five dealable cards; cards held twice give some key, not a meaningful one.
    static uint64_t Of(const CompactHand& hand) {
        using namespace handKeyTables;
        uint64_t sum = 0;
#pragma GCC unroll 5
        for (const uint8_t code : hand) {
            sum += cardWords[code];
        }
        // A suit field reaches 5 exactly when the real cards share that suit; adding 3 carries it to the top.
        const uint64_t suited = (((sum >> SuitFieldsShift) + 0x3333) & 0x8888) != 0 ? 1 : 0;
        return (sum & KeptBits) | suited << SuitedBit;
    }

    // A natural Ten, Jack, Queen, King and Ace of one suit in that order from the left.
    static bool IsSequentialRoyal(const CompactHand& hand) {
        return handKeyTables::Packed(hand) == handKeyTables::royalInOrderFrom[hand[0]];
    }

    // True when the hand holds five dealable cards, none twice. Five distinct powers of two sum to their
    // union and any repeat makes the sum larger, so one comparison catches every repeated card.
    static bool IsDealt(const CompactHand& hand) {
        uint64_t sum = 0;
        uint64_t all = 0;
#pragma GCC unroll 5
        for (const uint8_t code : hand) {
            sum += handKeyTables::cardBits[code];
            all |= handKeyTables::cardBits[code];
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

    // Codes standing for evaluator indices, a wild card (WildIndex) as the Joker; false for other entries.
    static bool FromIndices(std::span<const int, PreparedHand::HandSize> indices, CompactHand& codes);

private:
    // The rank counts and the black Jacks; the suit fields give way to the one suited bit.
    static constexpr uint64_t KeptBits =
        ((uint64_t{1} << handKeyTables::SuitFieldsShift) - 1) | uint64_t{3} << handKeyTables::BlackJackShift;
};
