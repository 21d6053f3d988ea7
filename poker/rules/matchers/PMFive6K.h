#pragma once

#include "poker/rules/PokerUnion.h"

// Five of a rank from Six to King, wild cards included.
class PMFive6K final : public PokerUnion {
public:
    PMFive6K();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
