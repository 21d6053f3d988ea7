#pragma once

#include "poker/rules/matchers/PMWildRoyalFlush.h"

// A royal flush made with the Joker. It shares the rule of PMWildRoyalFlush under its own name and row.
class PMRoyalFlushWithJoker final : public PMWildRoyalFlush {
public:
    PMRoyalFlushWithJoker();
    std::string_view ToString() const override;
};
