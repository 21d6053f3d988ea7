#pragma once

#include "poker/rules/PayoutConfig.h"

// The "TRIPLE DEUCES WILD" paytable, dealt from a DeucesWildDeck.
class BuildTripleDeucesWild final : public PayoutConfig {
public:
    BuildTripleDeucesWild();
};
