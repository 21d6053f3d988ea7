#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DOUBLE DOUBLE ACES AND FACES" paytable, dealt from a DefaultDeck.
class BuildDoubleDoubleAcesAndFaces final : public PayoutConfig {
public:
    BuildDoubleDoubleAcesAndFaces();
};
