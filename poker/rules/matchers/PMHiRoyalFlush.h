#pragma once

#include "poker/rules/PokerUnion.h"

// The high royal of the two-royal game: Ten to Ace of one suit.
class PMHiRoyalFlush final : public PokerUnion {
public:
    PMHiRoyalFlush();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
