#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DEUCES WILD" paytable, dealt from a DeucesWildDeck.
class BuildDeucesWild final : public PayoutConfig {
public:
    BuildDeucesWild();
};
