#pragma once

#include "poker/rules/PayoutConfig.h"

// The "TRIPLE BONUS POKER" paytable, dealt from a DefaultDeck.
class BuildTripleBonusPoker final : public PayoutConfig {
public:
    BuildTripleBonusPoker();
};
