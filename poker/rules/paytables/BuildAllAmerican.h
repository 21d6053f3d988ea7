#pragma once

#include "poker/rules/PayoutConfig.h"

// The "ALL AMERICAN" paytable, dealt from a DefaultDeck.
class BuildAllAmerican final : public PayoutConfig {
public:
    BuildAllAmerican();
};
