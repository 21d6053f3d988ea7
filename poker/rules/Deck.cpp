/*
 * Appends cards to the end of the list, so the order in which a deck's constructor calls these
 * methods is its unshuffled order.
 */
#include "poker/rules/Deck.h"

#include <array>

void Deck::AppendNaturals(Card::Value first) {
    constexpr std::array suitOrder{Card::Suit::Spade, Card::Suit::Heart, Card::Suit::Diamond,
                                   Card::Suit::Club};
    // Counts through the enum's consecutive numbers: Three to Ace is 12 values in 4 suits, 48
    // cards.
    for (int value = static_cast<int>(first); value <= static_cast<int>(Card::Value::Ace); ++value) {
        for (const Card::Suit suit : suitOrder) {
            Append(suit, static_cast<Card::Value>(value));
        }
    }
}

void Deck::Append(Card::Suit suit, Card::Value value) {
    cards.push_back(std::make_shared<const Card>(suit, value));
}

void Deck::AppendWildTwos() {
    for (const Card::Suit suit :
         {Card::Suit::Club, Card::Suit::Diamond, Card::Suit::Heart, Card::Suit::Spade}) {
        Append(suit, Card::Value::WildTwo);
    }
}
