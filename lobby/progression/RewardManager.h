#pragma once

#include "app/data/TimeHelper.h"
#include "engine/host/SingleObject.h"

#include <string>
#include <string_view>

// Opens the reward popup every four hours of wall-clock time with a credit that grows with the
// player's level, checking every ten seconds. Nothing in the game creates it.
class RewardManager final : public engine::SingleObject<RewardManager> {
public:
    static constexpr TimeHelper::Ticks _intervalTime = std::chrono::hours(4);
    static constexpr double _checkInterval = 10;
    static constexpr std::string_view _rewardManaerLastRewardTimeKey = "RewardManaerLastRewardTime";

    double _lastCheckTime = 0;

    // Stored ticks of the local clock; empty before the first check.
    static std::string _lastRewardTime();
    static void _lastRewardTime(std::string_view ticks);

    void Init() {}
    // The time since the last reward; the first call stores now and gives zero.
    TimeHelper::Ticks GetLastRewardInterval();
    void ShowReward();
    void Check();
    // Level x 20 + 500 cents, kept within 0 and the largest int.
    static int RewardFor(int level);

protected:
    void Update() override;
};
