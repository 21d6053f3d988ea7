#pragma once

#include "poker/rules/PokerUnion.h"

// Four Aces with a Two, Three or Four.
class PM4AcesWithAny234 final : public PokerUnion {
public:
    PM4AcesWithAny234();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
