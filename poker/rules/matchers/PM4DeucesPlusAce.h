#pragma once

#include "poker/rules/matchers/PM4DeucesWithAce.h"

// Four wild cards and an Ace, under its own name and row.
class PM4DeucesPlusAce final : public PM4DeucesWithAce {
public:
    PM4DeucesPlusAce();
    std::string_view ToString() const override;
};
