#pragma once

#include "poker/rules/PokerUnion.h"

// Five Threes, Fours or Fives, wild cards included.
class PM53s4s5s final : public PokerUnion {
public:
    PM53s4s5s();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
