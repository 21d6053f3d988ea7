#pragma once

#include "poker/rules/Deck.h"

// Three to Ace, then the four deuces as wild cards.
class DeucesWildDeck final : public Deck {
public:
    DeucesWildDeck();
};
