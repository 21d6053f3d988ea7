#pragma once

#include "poker/rules/PokerUnion.h"

// Exactly four of a rank from Two to Ten, wild cards included.
class PM42sThru10s final : public PokerUnion {
public:
    PM42sThru10s();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
