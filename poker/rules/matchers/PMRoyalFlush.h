#pragma once

#include "poker/rules/PokerUnion.h"

// Ten to Ace of one suit, wild cards filling in.
class PMRoyalFlush final : public PokerUnion {
public:
    PMRoyalFlush();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
