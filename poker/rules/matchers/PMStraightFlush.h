#pragma once

#include "poker/rules/PokerUnion.h"

// Five in a run of one suit.
class PMStraightFlush final : public PokerUnion {
public:
    PMStraightFlush();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
