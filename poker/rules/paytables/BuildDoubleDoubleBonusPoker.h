#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DOUBLE DOUBLE BONUS POKER" paytable, dealt from a DefaultDeck.
class BuildDoubleDoubleBonusPoker final : public PayoutConfig {
public:
    BuildDoubleDoubleBonusPoker();
};
