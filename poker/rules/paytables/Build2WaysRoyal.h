#pragma once

#include "poker/rules/PayoutConfig.h"

// The "2 WAYS ROYAL" paytable, dealt from a DefaultDeck.
class Build2WaysRoyal final : public PayoutConfig {
public:
    Build2WaysRoyal();
};
