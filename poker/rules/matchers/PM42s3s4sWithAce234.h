#pragma once

#include "poker/rules/PokerUnion.h"

// Four Twos, Threes or Fours with an Ace or another of Two, Three, Four.
class PM42s3s4sWithAce234 final : public PokerUnion {
public:
    PM42s3s4sWithAce234();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
