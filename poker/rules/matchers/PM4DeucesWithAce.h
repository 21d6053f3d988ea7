/*
 * Declares a matcher whose rule a subclass can reuse under another name through the protected
 * constructor.
 */
#pragma once

#include "poker/rules/PokerUnion.h"

// Four wild cards and an Ace.
class PM4DeucesWithAce : public PokerUnion {
public:
    PM4DeucesWithAce();
    bool isUnion(const PreparedHand& hand) const override;
    std::string_view ToString() const override;

protected:
    explicit PM4DeucesWithAce(std::string_view name) : PokerUnion(name) {}
};
