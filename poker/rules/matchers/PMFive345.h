#pragma once

#include "poker/rules/matchers/PM53s4s5s.h"

// Five Threes, Fours or Fives, wild cards included. It shares the rule of PM53s4s5s under its own name
// and row.
class PMFive345 final : public PM53s4s5s {
public:
    PMFive345();
    std::string_view ToString() const override;
};
