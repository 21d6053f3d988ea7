#pragma once

#include "poker/rules/PokerUnion.h"

// Exactly four wild cards; the Joker counts like a deuce.
class PMFourDeuces final : public PokerUnion {
public:
    PMFourDeuces();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
