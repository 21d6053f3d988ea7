#pragma once

#include "poker/rules/PokerUnion.h"

// Five of a rank from Six to King, wild cards included.
class PM56sThruKings final : public PokerUnion {
public:
    PM56sThruKings();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
