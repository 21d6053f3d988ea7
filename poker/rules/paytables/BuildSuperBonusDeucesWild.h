#pragma once

#include "poker/rules/PayoutConfig.h"

// The "SUPER BONUS DEUCES WILD" paytable, dealt from a DeucesWildDeck.
class BuildSuperBonusDeucesWild final : public PayoutConfig {
public:
    BuildSuperBonusDeucesWild();
};
