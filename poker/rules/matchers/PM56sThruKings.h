#pragma once

#include "poker/rules/PokerUnion.h"

// Five of a rank from Six to King, wild cards included.
class PM56sThruKings : public PokerUnion {
public:
    PM56sThruKings();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;

protected:
    // For the categories that share this rule under their own name and row.
    explicit PM56sThruKings(std::string_view name) : PokerUnion(name) {}
};
