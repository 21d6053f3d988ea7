/*
 * Checks that a bonus moment is kept together with the offset of the zone it was written in, and
 * how it is read when that offset is absent. The first test goes through the PlayerGlobalData
 * accessors and looks at the offset key after a first read, an accepted write and a refused one.
 * The second sets the ticks key directly, which leaves the offset out. A scoped clock fixes moment
 * and zone, so the results can be compared exactly.
 */
#include "app/data/RewardMarkKey.h"
#include "app/data/PlayerGlobalData.h"
#include "app/data/TickText.h"
#include "support/ScopedPrefsStore.h"
#include "support/ScopedWallClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace std::chrono_literals;

namespace {

// The order matters: the first test pairs these by index with its accessors.
const RewardMarkKey* const keys[] = {&RewardMarkKey::lobbyCoins, &RewardMarkKey::bingoChips};

// Whoever writes a bonus moment, the zone it was written in is stored beside it; ticks stored
// alone would be misread after the zone changes.
TEST(RewardMarkKey, EveryWriteOfABonusMomentStoresItsZone) {
    const struct {
        const char* name;
        std::function<std::string()> read;
        std::function<void(std::string_view)> write;
    } accessors[] = {
        {"the lobby's credit bonus", [] { return PlayerGlobalData::PlayerLastGetCoinsRewardTime(); },
         [](std::string_view ticks) { PlayerGlobalData::PlayerLastGetCoinsRewardTime(ticks); }},
        {"the bingo gem bonus", [] { return PlayerGlobalData::PlayerLastChipsRewardTime(); },
         [](std::string_view ticks) { PlayerGlobalData::PlayerLastChipsRewardTime(ticks); }},
    };
    for (std::size_t i = 0; i < std::size(accessors); ++i) {
        const auto& accessor = accessors[i];
        const RewardMarkKey& key = *keys[i];
        SCOPED_TRACE(accessor.name);
        ScopedPrefsStore store;
        ScopedWallClock clock(*TimeHelper::Parse("2026-03-14T09:00:00"), 5h + 30min);
        EXPECT_EQ(accessor.read(), TickText::Format(TickText::FromMoment(clock.now))) << "the first read";
        // A zone with a half hour shows that the offset is kept in seconds and not in whole hours:
        // 5 * 3600 + 1800 = 19800.
        EXPECT_EQ(key.offset.Get(), 5 * 3600 + 1800);

        clock.SwitchZone(-3h);
        accessor.write("638396640000000000");
        EXPECT_EQ(accessor.read(), "638396640000000000");
        EXPECT_EQ(key.offset.Get(), -3 * 3600);

        // The zone changes before the refused write, so an offset stored in spite of the refusal
        // would read 0 instead of -10800.
        clock.SwitchZone(0h);
        accessor.write("soon");
        EXPECT_EQ(accessor.read(), "638396640000000000") << "a refused write changes nothing";
        EXPECT_EQ(key.offset.Get(), -3 * 3600);
    }
}

// A store from before zones were kept has no offsets; its moments are read in the current zone.
TEST(RewardMarkKey, AMomentWithoutItsZoneIsReadInTheCurrentOne) {
    for (const RewardMarkKey* key : keys) {
        SCOPED_TRACE(std::string(key->ticks.name));
        ScopedPrefsStore store;
        // With a zone this far from zero, taking the missing offset as 0 would put the elapsed
        // time off by 14 hours.
        ScopedWallClock clock(*TimeHelper::Parse("2026-03-14T09:00:00"), 14h);
        key->ticks.Set(TickText::FromMoment(clock.now - 3h));
        EXPECT_EQ(key->Elapsed(TimeHelper::Read()), 3h);
        EXPECT_FALSE(key->offset.Exists()) << "reading stores nothing";
    }
}

} // namespace
