#pragma once

#include "poker/rules/PayoutConfig.h"

// The "BONUS DRAW POKER" paytable, dealt from a DefaultDeck.
class BuildBonusDrawPoker final : public PayoutConfig {
public:
    BuildBonusDrawPoker();
};
