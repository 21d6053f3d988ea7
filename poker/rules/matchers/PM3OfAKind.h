#pragma once

#include "poker/rules/PokerUnion.h"

// Three of a rank; three or more wild cards are left to the rows above.
class PM3OfAKind final : public PokerUnion {
public:
    PM3OfAKind();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
