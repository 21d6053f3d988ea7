/*
 * Appends naturals starting from Two, then a Joker stored under Club.
 */
#include "poker/rules/JokerDeck.h"

JokerDeck::JokerDeck() {
    AppendNaturals(Card::Value::Two);
    Append(Card::Suit::Club, Card::Value::Joker);
}
