#pragma once

#include "poker/rules/PayoutConfig.h"

// The "BONUS POKER DELUXE" paytable, dealt from a DefaultDeck.
class BuildBonusPokerDeluxe final : public PayoutConfig {
public:
    BuildBonusPokerDeluxe();
};
