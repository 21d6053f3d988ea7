#pragma once

#include "poker/rules/PokerUnion.h"

// All five cards wild: the four deuces and the Joker.
class PM4DeucesWithJoker final : public PokerUnion {
public:
    PM4DeucesWithJoker();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
