#pragma once

#include "poker/rules/PokerUnion.h"

// Four Aces or four Eights, wild cards included.
class PM4AcesOr8s final : public PokerUnion {
public:
    PM4AcesOr8s();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
