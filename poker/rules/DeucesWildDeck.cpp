/*
 * Starts the naturals at Three, so deuces enter only as WildTwo: 48 + 4 cards.
 */
#include "poker/rules/DeucesWildDeck.h"

DeucesWildDeck::DeucesWildDeck() {
    AppendNaturals(Card::Value::Three);
    AppendWildTwos();
}
