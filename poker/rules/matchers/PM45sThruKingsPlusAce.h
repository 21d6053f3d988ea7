#pragma once

#include "poker/rules/PokerUnion.h"

// Four real cards of a rank from Five to King and an Ace.
class PM45sThruKingsPlusAce final : public PokerUnion {
public:
    PM45sThruKingsPlusAce();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
