#pragma once

#include "poker/rules/PokerUnion.h"

// Exactly four of a rank from Five to Ten, wild cards included.
class PM45sThru10s final : public PokerUnion {
public:
    PM45sThru10s();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
