#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DEUCES AND JOKER POKER" paytable, dealt from a DeucesAndJokerDeck.
class BuildDeucesAndJokerPoker final : public PayoutConfig {
public:
    BuildDeucesAndJokerPoker();
};
