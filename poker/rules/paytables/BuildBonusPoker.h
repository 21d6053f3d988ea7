#pragma once

#include "poker/rules/PayoutConfig.h"

// The "BONUS POKER" paytable, dealt from a DefaultDeck.
class BuildBonusPoker final : public PayoutConfig {
public:
    BuildBonusPoker();
};
