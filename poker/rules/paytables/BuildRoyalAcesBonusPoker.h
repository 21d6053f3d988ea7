#pragma once

#include "poker/rules/PayoutConfig.h"

// The "ROYAL ACES BONUS POKER" paytable, dealt from a DefaultDeck.
class BuildRoyalAcesBonusPoker final : public PayoutConfig {
public:
    BuildRoyalAcesBonusPoker();
};
