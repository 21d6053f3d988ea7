#pragma once

#include "poker/rules/PokerUnion.h"

// Five Aces, wild cards included.
class PM5Aces : public PokerUnion {
public:
    PM5Aces();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;

protected:
    // For the categories that share this rule under their own name and row.
    explicit PM5Aces(std::string_view name) : PokerUnion(name) {}
};
