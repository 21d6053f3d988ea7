#pragma once

#include "poker/rules/Card.h"

#include <memory>
#include <vector>

// A deck composition in its unshuffled order. Tables copy `cards` and shuffle the copy; the cards are shared.
class Deck {
public:
    virtual ~Deck() = default;

    std::vector<std::shared_ptr<const Card>> cards;

protected:
    Deck() = default;
    // Every value from `first` to Ace, each in the suit order Spade, Heart, Diamond, Club.
    void AppendNaturals(Card::Value first);
    void Append(Card::Suit suit, Card::Value value);
    // The wild deuces stand at the end in the order Club, Diamond, Heart, Spade.
    void AppendWildTwos();
};
