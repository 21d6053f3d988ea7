#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DOUBLE BONUS POKER" paytable, dealt from a DefaultDeck.
class BuildDoubleBonusPoker final : public PayoutConfig {
public:
    BuildDoubleBonusPoker();
};
