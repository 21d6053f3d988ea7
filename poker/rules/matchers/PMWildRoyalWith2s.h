#pragma once

#include "poker/rules/PokerUnion.h"

// A category that was never finished; no paytable has it.
class PMWildRoyalWith2s final : public PokerUnion {
public:
    PMWildRoyalWith2s();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
