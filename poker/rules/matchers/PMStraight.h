/*
 * Declares the plain straight matcher, which cannot be subclassed for another row.
 */
#pragma once

#include "poker/rules/PokerUnion.h"

// Five in a run.
class PMStraight final : public PokerUnion {
public:
    PMStraight();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;
};
