#pragma once

#include "poker/rules/PokerUnion.h"

// Three real cards of a rank from Five to King and an Ace.
class PM35sThruKingsPlusAce final : public PokerUnion {
public:
    PM35sThruKingsPlusAce();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
