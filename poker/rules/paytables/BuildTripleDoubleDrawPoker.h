#pragma once

#include "poker/rules/PayoutConfig.h"

// The "TRIPLE DOUBLE DRAW POKER" paytable, dealt from a DefaultDeck.
class BuildTripleDoubleDrawPoker final : public PayoutConfig {
public:
    BuildTripleDoubleDrawPoker();
};
