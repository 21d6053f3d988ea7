#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DOUBLE BONUS DEUCES WILD" paytable, dealt from a DeucesWildDeck.
class BuildDoubleBonusDeucesWild final : public PayoutConfig {
public:
    BuildDoubleBonusDeucesWild();
};
