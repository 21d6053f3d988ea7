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

private:
    static int PokerNumberOf(Suit suit, Value value);
};
