#pragma once

#include "poker/rules/PokerUnion.h"

// A natural Ten, Jack, Queen, King, Ace of one suit in that order from the left.
class PMSequentialRoyalFlush final : public PokerUnion {
public:
    PMSequentialRoyalFlush();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
