#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DOUBLE BONUS DRAW POKER" paytable, dealt from a DefaultDeck.
class BuildDoubleBonusDrawPoker final : public PayoutConfig {
public:
    BuildDoubleBonusDrawPoker();
};
