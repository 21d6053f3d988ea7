#pragma once

#include "poker/rules/PokerUnion.h"

// Four or five wild cards.
class PM4Deuces final : public PokerUnion {
public:
    PM4Deuces();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
