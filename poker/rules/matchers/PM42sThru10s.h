#pragma once

#include "poker/rules/PokerUnion.h"

// Exactly four of a rank from Two to Ten, wild cards included.
class PM42sThru10s : public PokerUnion {
public:
    PM42sThru10s();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;

protected:
    // For the categories that share this rule under their own name and row.
    explicit PM42sThru10s(std::string_view name) : PokerUnion(name) {}
};
