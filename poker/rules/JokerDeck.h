#pragma once

#include "poker/rules/Deck.h"

// The 52 natural cards and one Joker at the end.
class JokerDeck final : public Deck {
public:
    JokerDeck();
};
