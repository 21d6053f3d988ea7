#pragma once

#include "poker/rules/Deck.h"

// Three to Ace, the Joker, then the four wild deuces.
class DeucesAndJokerDeck final : public Deck {
public:
    DeucesAndJokerDeck();
};
