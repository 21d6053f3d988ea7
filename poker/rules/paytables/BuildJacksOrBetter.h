#pragma once

#include "poker/rules/PayoutConfig.h"

// The "JACKS OR BETTER" paytable, dealt from a DefaultDeck.
class BuildJacksOrBetter final : public PayoutConfig {
public:
    BuildJacksOrBetter();
};
