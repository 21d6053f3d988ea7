#pragma once

#include "poker/rules/PayoutConfig.h"

// The "BLACK JACK BONUS POKER" paytable, dealt from a DefaultDeck.
class BuildBlackJackBonusPoker final : public PayoutConfig {
public:
    BuildBlackJackBonusPoker();
};
