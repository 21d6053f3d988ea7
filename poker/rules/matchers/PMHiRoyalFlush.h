#pragma once

#include "poker/rules/matchers/PMRoyalFlush.h"

// The high royal of the two-royal game. It shares the rule of PMRoyalFlush under its own name and row.
class PMHiRoyalFlush final : public PMRoyalFlush {
public:
    PMHiRoyalFlush();
    std::string_view ToString() const override;
};
