#pragma once

#include "poker/rules/PokerUnion.h"

// A pair of Kings or Aces.
class PMKingsOrBetter final : public PokerUnion {
public:
    PMKingsOrBetter();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
