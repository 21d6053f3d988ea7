#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DOUBLE JOKER POKER" paytable, dealt from a JokerDeck.
class BuildDoubleJokerPoker final : public PayoutConfig {
public:
    BuildDoubleJokerPoker();
};
