#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DOUBLE DEUCES WILD" paytable, dealt from a DeucesWildDeck.
class BuildDoubleDeucesWild final : public PayoutConfig {
public:
    BuildDoubleDeucesWild();
};
