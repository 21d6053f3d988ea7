/*
 * Builds 53 cards: 48 naturals, one Joker made as a club and four wild deuces.
 */
#include "poker/rules/DeucesAndJokerDeck.h"

DeucesAndJokerDeck::DeucesAndJokerDeck() {
    AppendNaturals(Card::Value::Three);
    Append(Card::Suit::Club, Card::Value::Joker);
    AppendWildTwos();
}
