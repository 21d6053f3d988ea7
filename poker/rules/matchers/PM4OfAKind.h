#pragma once

#include "poker/rules/PokerUnion.h"

// Four of a rank; four or five wild cards are left to the rows above.
class PM4OfAKind final : public PokerUnion {
public:
    PM4OfAKind();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
