#pragma once

#include "poker/rules/matchers/PM56sThruKings.h"

// Five of a rank from Six to King, wild cards included. It shares the rule of PM56sThruKings under its
// own name and row.
class PMFive6K final : public PM56sThruKings {
public:
    PMFive6K();
    std::string_view ToString() const override;
};
