/*
 * Checks how a card's suit and value become its poker number, name and sprite path, and how a
 * poker number turns back into a card. One table of expected encodings drives both directions, so
 * a row added there is tested each way. A card with a suit outside the four is checked on its own.
 */
#include "poker/rules/Card.h"
#include "poker/rules/GameDefine.h"

#include <gtest/gtest.h>

namespace {

using Suit = Card::Suit;
using Value = Card::Value;

// The poker number is ten times the rank number plus a suit digit, with Heart 1, Spade 2, Diamond
// 3 and Club 4: the Ten of Diamonds is 10 * 10 + 3 = 103. The sprite carries the same rank with a
// letter from a to d for the suit.
struct Encoding {
    Suit suit;
    Value value;
    int pokerNumber;
    const char* name;
    const char* sprite;
};

const Encoding encodings[] = {
    {Suit::Heart, Value::Ace, 11, "Heart_Ace", "1_a"},
    {Suit::Spade, Value::Ace, 12, "Spade_Ace", "1_b"},
    {Suit::Club, Value::Ace, 14, "Club_Ace", "1_d"},
    {Suit::Spade, Value::Two, 22, "Spade_Two", "2_b"},
    {Suit::Diamond, Value::Two, 23, "Diamond_Two", "2_c"},
    {Suit::Diamond, Value::Ten, 103, "Diamond_Ten", "10_c"},
    {Suit::Heart, Value::Ten, 101, "Heart_Ten", "10_a"},
    {Suit::Heart, Value::Queen, 121, "Heart_Queen", "12_a"},
    {Suit::Club, Value::King, 134, "Club_King", "13_d"},
    {Suit::Club, Value::Joker, 152, "Club_Joker", "15_b"},
    {Suit::Spade, Value::Joker, 152, "Spade_Joker", "15_b"},
    {Suit::Heart, Value::WildTwo, 161, "Heart_WildTwo", "16_a"},
    {Suit::Spade, Value::WildTwo, 162, "Spade_WildTwo", "16_b"},
    {Suit::Diamond, Value::WildTwo, 163, "Diamond_WildTwo", "16_c"},
    {Suit::Club, Value::WildTwo, 164, "Club_WildTwo", "16_d"},
};

TEST(CardTest, EncodesPokerNumberNameAndSprite) {
    for (const Encoding& encoding : encodings) {
        const Card card(encoding.suit, encoding.value);
        SCOPED_TRACE(encoding.name);
        EXPECT_EQ(card.PokerNumber, encoding.pokerNumber);
        EXPECT_EQ(Card::CardToPokerNum(card), encoding.pokerNumber);
        EXPECT_EQ(card.GetName(), encoding.name);
        EXPECT_EQ(GameDefine::GetPokerSpritePath(card), encoding.sprite);
    }
}

TEST(CardTest, SuitOutsideTheFourHasNoSuitCodeOrSuffix) {
    // With no suit digit to add, the Ace's number stays at 10 and the sprite path has no letter,
    // while the name shows the raw suit number.
    const Card card(static_cast<Suit>(5), Value::Ace);
    EXPECT_EQ(card.PokerNumber, 10);
    EXPECT_EQ(GameDefine::GetPokerSpritePath(card), "1");
    EXPECT_EQ(card.GetName(), "5_Ace");
    EXPECT_FALSE(card.IsDealable());
}

TEST(CardTest, DecodesEveryDeckCodeToTheSameValueAndNumber) {
    for (const Encoding& encoding : encodings) {
        // The suit is left out of the comparison because both Joker rows share 152, which decodes
        // to the Spade Joker, so the Club row could not get its suit back.
        const Card decoded = Card::PokerNumToCard(encoding.pokerNumber);
        EXPECT_EQ(decoded.value, encoding.value) << encoding.name;
        EXPECT_EQ(decoded.PokerNumber, encoding.pokerNumber) << encoding.name;
    }
    EXPECT_EQ(Card::PokerNumToCard(103).GetName(), "Diamond_Ten");
    EXPECT_EQ(Card::PokerNumToCard(164).GetName(), "Club_WildTwo");
    EXPECT_EQ(Card::PokerNumToCard(152).GetName(), "Spade_Joker");
}

} // namespace
