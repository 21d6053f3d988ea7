#pragma once

#include "poker/rules/PokerUnion.h"

// The result when no row accepts a hand; it accepts every hand.
class PMNone final : public PokerUnion {
public:
    PMNone();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
