#pragma once

#include "poker/rules/PayoutConfig.h"

// The "WHITE HOT ACES" paytable, dealt from a DefaultDeck.
class BuildWhiteHotAces final : public PayoutConfig {
public:
    BuildWhiteHotAces();
};
