#pragma once

#include "poker/rules/PokerUnion.h"

// Five Threes, Fours or Fives, wild cards included.
class PMFive345 final : public PokerUnion {
public:
    PMFive345();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
