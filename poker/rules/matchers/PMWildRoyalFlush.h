#pragma once

#include "poker/rules/PokerUnion.h"

// A royal flush made with at least one wild card.
class PMWildRoyalFlush : public PokerUnion {
public:
    PMWildRoyalFlush();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;

protected:
    // For the categories that share this rule under their own name and row.
    explicit PMWildRoyalFlush(std::string_view name) : PokerUnion(name) {}
};
