#pragma once

#include "poker/rules/PokerUnion.h"

// Four Kings, Queens or Jacks with an Ace or another of King, Queen, Jack.
class PM4KQJWithAceKQJ : public PokerUnion {
public:
    PM4KQJWithAceKQJ();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;

protected:
    explicit PM4KQJWithAceKQJ(std::string_view name) : PokerUnion(name) {}
};
