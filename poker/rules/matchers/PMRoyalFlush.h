#pragma once

#include "poker/rules/PokerUnion.h"

// Ten to Ace of one suit, wild cards filling in.
class PMRoyalFlush : public PokerUnion {
public:
    PMRoyalFlush();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;

protected:
    // For the categories that share this rule under their own name and row.
    explicit PMRoyalFlush(std::string_view name) : PokerUnion(name) {}
};
