#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DEUCES WILD BONUS POKER" paytable, dealt from a DeucesWildDeck.
class BuildDeucesWildBonusPoker final : public PayoutConfig {
public:
    BuildDeucesWildBonusPoker();
};
