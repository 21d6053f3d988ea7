#pragma once

#include "poker/rules/PayoutConfig.h"

// The "ACES AND FACES" paytable, dealt from a DefaultDeck.
class BuildAcesAndFaces final : public PayoutConfig {
public:
    BuildAcesAndFaces();
};
