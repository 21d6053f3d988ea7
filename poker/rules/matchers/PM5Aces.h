#pragma once

#include "poker/rules/PokerUnion.h"

// Five Aces, wild cards included.
class PM5Aces final : public PokerUnion {
public:
    PM5Aces();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
