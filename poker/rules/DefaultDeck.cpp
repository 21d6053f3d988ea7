/*
 * Fills the deck with 13 values in 4 suits, none of them wild.
 */
#include "poker/rules/DefaultDeck.h"

DefaultDeck::DefaultDeck() {
    AppendNaturals(Card::Value::Two);
}
