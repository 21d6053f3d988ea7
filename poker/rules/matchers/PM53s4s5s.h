#pragma once

#include "poker/rules/PokerUnion.h"

// Five Threes, Fours or Fives, wild cards included.
class PM53s4s5s : public PokerUnion {
public:
    PM53s4s5s();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;

protected:
    // For the categories that share this rule under their own name and row.
    explicit PM53s4s5s(std::string_view name) : PokerUnion(name) {}
};
