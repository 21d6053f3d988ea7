#pragma once

#include "poker/rules/PayoutConfig.h"

// The "ACES AND EIGHTS" paytable, dealt from a DefaultDeck.
class BuildAcesAndEights final : public PayoutConfig {
public:
    BuildAcesAndEights();
};
