#pragma once

#include "app/data/PrefsKeys.h"
#include "app/data/RewardMark.h"

#include <cstdint>
#include <string_view>

// A timed bonus's last collect in the preference store: local ticks under one key, as the store
// has always held them, and the UTC offset of that moment under a second key beside them.
class RewardMarkKey final {
public:
    constexpr RewardMarkKey(PrefsKeys::TickKey ticks, PrefsKeys::IntKey offset)
        : ticks(ticks), offset(offset) {}

    // The lobby's credit bonus and the bingo top bar's gem bonus.
    static const RewardMarkKey lobbyCoins;
    static const RewardMarkKey bingoChips;

    // Time since the mark, negative while it lies ahead. A missing or unreadable mark is stored
    // as now first, as the first reading of these keys always did.
    TimeHelper::Ticks Elapsed(const TimeHelper::Reading& now) const;
    // The stored local ticks, stored as now first when missing or unreadable.
    std::int64_t LocalTicks() const;
    // Stores a moment of the wall clock as it reads now, in the current zone.
    void Store(std::int64_t localTicks, const TimeHelper::Reading& now) const;
    void StoreNow(const TimeHelper::Reading& now) const;
    // The same for a tick text; anything else is refused with a warning.
    void StoreText(std::string_view localTicks) const;

    PrefsKeys::TickKey ticks;
    PrefsKeys::IntKey offset;

private:
    RewardMark::Stored Read(const TimeHelper::Reading& now) const;
};

inline constexpr RewardMarkKey RewardMarkKey::lobbyCoins{PrefsKeys::PlayerLastGetCoinsRewardTime,
                                                         PrefsKeys::PlayerLastGetCoinsRewardTimeOffset};
inline constexpr RewardMarkKey RewardMarkKey::bingoChips{PrefsKeys::PlayerLastChipsRewardTime,
                                                         PrefsKeys::PlayerLastChipsRewardTimeOffset};
