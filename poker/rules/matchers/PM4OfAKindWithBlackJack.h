#pragma once

#include "poker/rules/PokerUnion.h"

// Four of a kind of any rank but Jacks, with the Jack of spades or of clubs.
class PM4OfAKindWithBlackJack final : public PokerUnion {
public:
    PM4OfAKindWithBlackJack();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
