#pragma once

#include <cstdint>
#include <string>

// The result of one hand's evaluation: the category's display name and its pay in cents.
struct GameReawrd final {
    std::string RewardType;
    std::int64_t rewardNum = 0;
};
