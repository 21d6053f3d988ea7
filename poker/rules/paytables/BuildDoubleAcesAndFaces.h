#pragma once

#include "poker/rules/PayoutConfig.h"

// The "DOUBLE ACES AND FACES" paytable, dealt from a DefaultDeck.
class BuildDoubleAcesAndFaces final : public PayoutConfig {
public:
    BuildDoubleAcesAndFaces();
};
