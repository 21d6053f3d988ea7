#pragma once

#include "poker/rules/PokerUnion.h"

// Four Aces with the Jack of spades or of clubs.
class PM4AcesWithBlackJack final : public PokerUnion {
public:
    PM4AcesWithBlackJack();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
