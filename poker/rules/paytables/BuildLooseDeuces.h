#pragma once

#include "poker/rules/PayoutConfig.h"

// The "LOOSE DEUCES" paytable, dealt from a DeucesWildDeck.
class BuildLooseDeuces final : public PayoutConfig {
public:
    BuildLooseDeuces();
};
