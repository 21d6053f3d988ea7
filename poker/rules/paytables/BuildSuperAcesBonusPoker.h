#pragma once

#include "poker/rules/PayoutConfig.h"

// The "SUPER ACES BONUS POKER" paytable, dealt from a DefaultDeck.
class BuildSuperAcesBonusPoker final : public PayoutConfig {
public:
    BuildSuperAcesBonusPoker();
};
