#pragma once

#include "poker/rules/PayoutConfig.h"

// The "JOKER POKER" paytable, dealt from a JokerDeck.
class BuildJokerPoker final : public PayoutConfig {
public:
    BuildJokerPoker();
};
