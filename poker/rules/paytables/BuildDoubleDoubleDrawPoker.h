#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DOUBLE DOUBLE DRAW POKER" paytable, dealt from a DefaultDeck.
class BuildDoubleDoubleDrawPoker final : public PayoutConfig {
public:
    BuildDoubleDoubleDrawPoker();
};
