#pragma once

#include "poker/rules/PayoutConfig.h"

// The "TRIPLE BONUS POKER PLUS" paytable, dealt from a DefaultDeck.
class BuildTripleBonusPokerPlus final : public PayoutConfig {
public:
    BuildTripleBonusPokerPlus();
};
