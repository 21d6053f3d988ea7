#pragma once

#include "poker/rules/PokerUnion.h"

// Ten to Ace of one suit without a wild card.
class PMNaturalRoyalFlush final : public PokerUnion {
public:
    PMNaturalRoyalFlush();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
