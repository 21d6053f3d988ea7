#pragma once

#include "poker/rules/PokerUnion.h"

// Four real cards of a rank and one wild card.
class PM5OfAKindWith1Deuce final : public PokerUnion {
public:
    PM5OfAKindWith1Deuce();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
