#pragma once

#include "poker/rules/PayoutConfig.h"

// The "SUPER DOUBLE BONUS" paytable, dealt from a DefaultDeck.
class BuildSuperDoubleBonus final : public PayoutConfig {
public:
    BuildSuperDoubleBonus();
};
