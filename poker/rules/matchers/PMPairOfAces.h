#pragma once

#include "poker/rules/PokerUnion.h"

// Two Aces, wild cards counting as Aces.
class PMPairOfAces final : public PokerUnion {
public:
    PMPairOfAces();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
