#pragma once

#include "poker/rules/PayoutConfig.h"

// The "BONUS DEUCES WILD" paytable, dealt from a DeucesWildDeck.
class BuildBonusDeucesWild final : public PayoutConfig {
public:
    BuildBonusDeucesWild();
};
