#pragma once

#include "poker/rules/matchers/PM4AcesWithKQJ.h"

// Four Aces with a Jack, Queen or King, under its own name and row.
class PM4AcesWithAnyJQK final : public PM4AcesWithKQJ {
public:
    PM4AcesWithAnyJQK();
    std::string_view ToString() const override;
};
