#pragma once

#include "poker/rules/matchers/PM4AcesWithKQJ.h"

// Four Aces with a Jack, Queen or King, under its own name and row.
class PM4AcesWithJQK final : public PM4AcesWithKQJ {
public:
    PM4AcesWithJQK();
    std::string_view ToString() const override;
};
