#pragma once

#include "poker/rules/PokerUnion.h"

// Four Sevens, wild cards included.
class PM4Sevens final : public PokerUnion {
public:
    PM4Sevens();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
