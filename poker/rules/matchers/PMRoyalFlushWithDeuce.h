#pragma once

#include "poker/rules/PokerUnion.h"

// A category that was never finished; no paytable has it.
class PMRoyalFlushWithDeuce final : public PokerUnion {
public:
    PMRoyalFlushWithDeuce();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
