#pragma once

#include "poker/rules/HandRowTable.h"

#include <cstdint>
#include <string>

// The result of one hand's evaluation: the category's display name, the paytable row it made
// (HandRowTable::NoRow when it wins nothing) and its pay in cents.
struct GameReawrd final {
    std::string RewardType;
    std::int64_t rewardNum = 0;
    int row = HandRowTable::NoRow;
};
