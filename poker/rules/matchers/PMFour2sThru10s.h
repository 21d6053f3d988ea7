#pragma once

#include "poker/rules/matchers/PM42sThru10s.h"

// Exactly four of a rank from Two to Ten, wild cards included. It shares the rule of PM42sThru10s under
// its own name and row.
class PMFour2sThru10s final : public PM42sThru10s {
public:
    PMFour2sThru10s();
    std::string_view ToString() const override;
};
