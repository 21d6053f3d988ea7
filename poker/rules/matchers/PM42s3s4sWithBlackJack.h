#pragma once

#include "poker/rules/PokerUnion.h"

// Four Twos, Threes or Fours with the Jack of spades or of clubs.
class PM42s3s4sWithBlackJack final : public PokerUnion {
public:
    PM42s3s4sWithBlackJack();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
