#pragma once

#include "poker/rules/PayoutConfig.h"

// The "TENS OR BETTER" paytable, dealt from a DefaultDeck.
class BuildTensOrBetter final : public PayoutConfig {
public:
    BuildTensOrBetter();
};
