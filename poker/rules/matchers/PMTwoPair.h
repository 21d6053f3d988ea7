#pragma once

#include "poker/rules/PokerUnion.h"

// Two pairs; two wild cards make one of them.
class PMTwoPair final : public PokerUnion {
public:
    PMTwoPair();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
