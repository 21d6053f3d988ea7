#pragma once

#include "poker/rules/PokerUnion.h"

// Four Aces or four Jacks, wild cards included.
class PM4AcesOrJacks final : public PokerUnion {
public:
    PM4AcesOrJacks();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
