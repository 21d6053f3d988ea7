#pragma once

#include "poker/rules/PokerUnion.h"

// Four real Kings, Queens or Jacks.
class PM4KQJ final : public PokerUnion {
public:
    PM4KQJ();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
