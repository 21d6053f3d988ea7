#pragma once

#include "poker/rules/PokerUnion.h"

// A royal flush made with at least one wild card.
class PMWildRoyalFlush final : public PokerUnion {
public:
    PMWildRoyalFlush();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
