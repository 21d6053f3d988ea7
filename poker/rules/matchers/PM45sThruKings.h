#pragma once

#include "poker/rules/PokerUnion.h"

// Four real cards of a rank from Five to King.
class PM45sThruKings final : public PokerUnion {
public:
    PM45sThruKings();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
