#pragma once

#include "poker/rules/PayoutConfig.h"

// The "JOKER POKER (ACES OR BETTER)" paytable, dealt from a JokerDeck.
class BuildJokerPokerAcesOrBetter final : public PayoutConfig {
public:
    BuildJokerPokerAcesOrBetter();
};
