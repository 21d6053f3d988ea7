#pragma once

#include "poker/rules/PokerUnion.h"

// A category that was never finished; no paytable has it.
class PMFourDeucesWithAce final : public PokerUnion {
public:
    PMFourDeucesWithAce();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
