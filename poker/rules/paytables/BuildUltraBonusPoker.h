#pragma once

#include "poker/rules/PayoutConfig.h"

// The "ULTRA BONUS POKER" paytable, dealt from a DefaultDeck.
class BuildUltraBonusPoker final : public PayoutConfig {
public:
    BuildUltraBonusPoker();
};
