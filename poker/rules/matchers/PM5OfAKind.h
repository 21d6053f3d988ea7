#pragma once

#include "poker/rules/PokerUnion.h"

// Five of a rank, made with wild cards.
class PM5OfAKind final : public PokerUnion {
public:
    PM5OfAKind();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
