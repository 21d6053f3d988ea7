#pragma once

#include "poker/rules/Deck.h"

// The 52 natural cards, Two to Ace.
class DefaultDeck final : public Deck {
public:
    DefaultDeck();
};
