/*
 * Declares a matcher that ties one rule to its display name and row key.
 */
#pragma once

#include "poker/rules/PokerUnion.h"

// Four real Aces.
class PM4Aces final : public PokerUnion {
public:
    PM4Aces();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
