#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DOUBLE DOUBLE BONUS PLUS" paytable, dealt from a DefaultDeck.
class BuildDoubleDoubleBonusPokerPlus final : public PayoutConfig {
public:
    BuildDoubleDoubleBonusPokerPlus();
};
