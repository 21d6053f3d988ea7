#pragma once

#include "poker/rules/PokerUnion.h"

// Four real Twos, Threes or Fours.
class PM42s3s4s final : public PokerUnion {
public:
    PM42s3s4s();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
