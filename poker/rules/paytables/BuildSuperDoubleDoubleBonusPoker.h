#pragma once

#include "poker/rules/PayoutConfig.h"

// The "SUPER DOUBLE DOUBLE BONUS" paytable, dealt from a DefaultDeck.
class BuildSuperDoubleDoubleBonusPoker final : public PayoutConfig {
public:
    BuildSuperDoubleDoubleBonusPoker();
};
