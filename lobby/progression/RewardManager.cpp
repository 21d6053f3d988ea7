/*
 * Measures the time between rewards from a stored moment, so the interval goes on across restarts.
 * Update gathers frame time and now and then runs Check, which asks GetLastRewardInterval for the
 * elapsed time and, when the reward is due, moves the stored moment before it opens the popup.
 */
#include "lobby/progression/RewardManager.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "engine/time/Clock.h"
#include "lobby/progression/ShowRewardCoinUICtrl.h"

#include <algorithm>
#include <cstdint>
#include <limits>

std::string RewardManager::_lastRewardTime() {
    const auto ticks = PrefsKeys::RewardManaerLastRewardTime.Get();
    return ticks ? TickText::Format(*ticks) : std::string{};
}

// Text that does not parse is dropped and the stored moment stays as it was.
void RewardManager::_lastRewardTime(std::string_view ticks) {
    if (const auto moment = TickText::Parse(ticks)) {
        PrefsKeys::RewardManaerLastRewardTime.Set(*moment);
    }
}

TimeHelper::Ticks RewardManager::GetLastRewardInterval() {
    const std::int64_t now = TickText::Now();
    const auto last = TickText::Parse(_lastRewardTime());
    if (!last) {
        _lastRewardTime(TickText::Format(now));
        return TimeHelper::Ticks::zero();
    }
    return TimeHelper::Ticks(now - *last);
}

// Level 10 gives 10 x 20 + 500 = 700. Level -30 would give -100 and is raised to 0.
int RewardManager::RewardFor(int level) {
    // A stored level is outside input: the sum must not overflow.
    const std::int64_t reward = static_cast<std::int64_t>(level) * 20 + 500;
    return static_cast<int>(std::clamp<std::int64_t>(reward, 0, std::numeric_limits<int>::max()));
}

void RewardManager::ShowReward() {
    ShowRewardCoinUICtrl::ShowRewardCoin(RewardFor(PlayerGlobalData::PlayerCurrentLevel()), {});
}

void RewardManager::Check() {
    // With 4 h 5 min elapsed the rest is -5 min, so the reward is due. The next interval starts
    // from now, so several missed periods pay once.
    const TimeHelper::Ticks remaining = _intervalTime - GetLastRewardInterval();
    if (remaining <= TimeHelper::Ticks::zero()) {
        _lastRewardTime(TickText::Format(TickText::Now()));
        ShowReward();
    }
}

void RewardManager::Update() {
    _lastCheckTime += engine::Time::Delta();
    if (_lastCheckTime > _checkInterval) {
        _lastCheckTime = 0;
        Check();
    }
}
