#pragma once

#include "poker/rules/PokerUnion.h"

// A royal flush made with the Joker.
class PMRoyalFlushWithJoker final : public PokerUnion {
public:
    PMRoyalFlushWithJoker();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
