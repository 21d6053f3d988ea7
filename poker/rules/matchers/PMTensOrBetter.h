#pragma once

#include "poker/rules/PokerUnion.h"

// A pair of Tens or better.
class PMTensOrBetter final : public PokerUnion {
public:
    PMTensOrBetter();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
