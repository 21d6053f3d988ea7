#pragma once

#include "poker/rules/matchers/PM5Aces.h"

// Five Aces, wild cards included. It shares the rule of PM5Aces under its own name and row.
class PMFiveAces final : public PM5Aces {
public:
    PMFiveAces();
    std::string_view ToString() const override;
};
