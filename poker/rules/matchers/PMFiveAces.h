#pragma once

#include "poker/rules/PokerUnion.h"

// Five Aces, wild cards included.
class PMFiveAces final : public PokerUnion {
public:
    PMFiveAces();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
