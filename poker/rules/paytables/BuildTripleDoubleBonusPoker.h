#pragma once

#include "poker/rules/PayoutConfig.h"

// The "TRIPLE DOUBLE BONUS POKER" paytable, dealt from a DefaultDeck.
class BuildTripleDoubleBonusPoker final : public PayoutConfig {
public:
    BuildTripleDoubleBonusPoker();
};
