#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DOUBLE JACKPOT POKER" paytable, dealt from a DefaultDeck.
class BuildDoubleJackpotPoker final : public PayoutConfig {
public:
    BuildDoubleJackpotPoker();
};
