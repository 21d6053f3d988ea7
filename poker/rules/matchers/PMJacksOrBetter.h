#pragma once

#include "poker/rules/PokerUnion.h"

// A pair of Jacks or better.
class PMJacksOrBetter final : public PokerUnion {
public:
    PMJacksOrBetter();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
