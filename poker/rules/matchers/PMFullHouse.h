#pragma once

#include "poker/rules/PokerUnion.h"

// Three of a rank and a pair.
class PMFullHouse final : public PokerUnion {
public:
    PMFullHouse();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
