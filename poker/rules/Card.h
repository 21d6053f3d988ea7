#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One playing card. Decks make cards once and share them; nothing changes a card afterwards.
class Card final {
public:
    // The value of a suit is the base of its block of 13 evaluator indices.
    enum class Suit : int32_t { Spade = 0, Heart = 13, Diamond = 26, Club = 39 };
    enum class Value : int32_t {
        Two = 0,
        Three = 1,
        Four = 2,
        Five = 3,
        Six = 4,
        Seven = 5,
        Eight = 6,
        Nine = 7,
        Ten = 8,
        Jack = 9,
        Queen = 10,
        King = 11,
        Ace = 12,
        Joker = 13,
        WildTwo = 14,
        Nothing = 15
    };

    static constexpr int JokerPokerNumber = 152;

    // Card codes: a natural card's code is its evaluator index (suit + value, 0..51); the Joker is one card
    // whatever its suit, the wild deuces one per suit, and a card no deck makes has a code of its own.
    static constexpr uint8_t JokerCode = 52;
    static constexpr uint8_t FirstWildTwoCode = 53;
    static constexpr uint8_t NotDealableCode = 63;

    Card(Suit suit, Value value);

    // Rank part (Ace 10, Two..King 20..130, wild deuce 160) plus the suit code (Heart 1 .. Club 4);
    // the Joker is 152 whatever its suit.
    static int CardToPokerNum(const Card& card);
    // A new card from a poker number; an unknown suit digit decodes as a club.
    static Card PokerNumToCard(int number);

    // "Spade_Ace", "Club_Joker": the identity by which per-hand decks find cards.
    std::string GetName() const;
    bool IsWild() const { return value == Value::Joker || value == Value::WildTwo; }
    // True for the four suits and the values Two to WildTwo, the only cards a deck makes.
    bool IsDealable() const;

    static std::string SuitName(Suit suit);
    static std::string ValueName(Value value);
    // Heart 1, Spade 2, Diamond 3, Club 4; any other suit 0.
    static int SuitCode(Suit suit);

    const int32_t PokerNumber;
    const Suit suit;
    const Value value;
    // The small integer the hot path of the evaluator reads: two cards share a code exactly when they share
    // a poker number.
    const uint8_t code;

private:
    static int PokerNumberOf(Suit suit, Value value);
    static uint8_t CodeOf(Suit suit, Value value);
};
