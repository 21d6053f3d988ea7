/*
 * Checks the rules behind the timed lobby reward: how long ago it was collected, when it is ready
 * again, how much it pays and how long its count-up runs. The collect time goes through
 * preferences as ticks with an optional zone offset, and SpecailBouns compares it with a clock
 * reading passed in by the caller. The duration and the amount are plain functions of one number,
 * tested at their limits.
 */
#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "engine/store/Prefs.h"
#include "lobby/progression/RewardManager.h"
#include "lobby/progression/ShowRewardCoinUICtrl.h"
#include "lobby/progression/SpecailBouns.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"
#include "support/ScopedWallClock.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace std::chrono_literals;

namespace {

// A collect time ahead of the clock is kept, so a clock set back waits for it; the offset beside
// it puts it in UTC.
TEST(SpecailBouns, TheStoredCollectTimeIsKeptAndReadInItsOwnZone) {
    // The clock is fixed so that elapsed times can be compared exactly.
    ScopedWallClock clock(*TimeHelper::Parse("2026-03-14T09:00:00"));
    const std::int64_t now = TickText::FromMoment(clock.now);
    // An hour in ticks is taken as the difference of two converted moments, so the table does not
    // rely on the length of a tick.
    const std::int64_t hour = TickText::FromMoment(clock.now + 1h) - now;
    // The offset is in seconds east of UTC and is taken off the stored time. Now + 14 h at +14 h
    // is therefore now, and now - 6 h at -5 h is one hour ago. An offset of 30 h is logged and
    // gives the same 1h as the row without an offset.
    const struct {
        const char* name;
        std::string stored;
        std::optional<std::int32_t> offset;
        TimeHelper::Ticks elapsed;
        std::int64_t kept;
        const char* logged;
    } cases[] = {
        {"absent", "", {}, 0h, now, ""},
        {"unreadable", "soon", {}, 0h, now, "is not a moment"},
        {"negative", "-5", {}, 0h, now, "is not a moment"},
        {"an hour in the future", std::to_string(now + hour), {}, -1h, now + hour, ""},
        {"an hour ago", std::to_string(now - hour), {}, 1h, now - hour, ""},
        {"now", std::to_string(now), 0, 0h, now, ""},
        {"now, stored in UTC+14", std::to_string(now + 14 * hour), 14 * 3600, 0h, now + 14 * hour, ""},
        {"an hour ago, stored in UTC-5", std::to_string(now - 6 * hour), -5 * 3600, 1h, now - 6 * hour, ""},
        {"an offset no zone has", std::to_string(now - hour), 30 * 3600, 1h, now - hour, "no zone has"},
    };
    for (const auto& c : cases) {
        ScopedPrefsStore store;
        // The absent case leaves the key unset instead of storing an empty text.
        if (!c.stored.empty()) {
            engine::Prefs::SetString(PrefsKeys::PlayerLastGetCoinsRewardTime.name, c.stored);
        }
        if (c.offset) {
            PrefsKeys::PlayerLastGetCoinsRewardTimeOffset.Set(*c.offset);
        }
        engine::testing::LogCapture log;
        EXPECT_EQ(SpecailBouns::SinceLastCollect(TimeHelper::Read()), c.elapsed) << c.name;
        // Read after the call above, because an absent or unreadable time must leave the current
        // moment behind as the start of the wait, while a readable one stays as it was.
        EXPECT_EQ(PrefsKeys::PlayerLastGetCoinsRewardTime.Get(), c.kept) << c.name;
        if (*c.logged == '\0') {
            EXPECT_EQ(log.Text(), "") << c.name;
        } else {
            EXPECT_NE(log.Text().find(c.logged), std::string::npos) << c.name << ": " << log.Text();
        }
    }
}

// No clock is fixed here, so time moves during the call. The result is exactly zero only if the
// reading passed in is also the moment stored; a second, later reading would make the elapsed time
// negative.
TEST(SpecailBouns, TheFirstShowingOnARunningClockWasTakenForACollectInTheFuture) {
    ScopedPrefsStore store;
    engine::testing::LogCapture log;
    EXPECT_EQ(SpecailBouns::SinceLastCollect(TimeHelper::Read()), 0s);
    EXPECT_EQ(log.Text(), "");
}

TEST(SpecailBouns, ReadyOnlyPastThePeriod) {
    ScopedWallClock clock(*TimeHelper::Parse("2026-03-14T09:00:00"));
    // The two-hour period is exclusive: 2h is still too early and one millisecond more is ready. A
    // collect time an hour ahead is not ready either.
    const struct {
        TimeHelper::Ticks elapsed;
        bool ready;
    } cases[] = {{0s, false}, {1h, false}, {2h, false}, {2h + 1ms, true}, {30h, true}, {-1h, false}};
    for (const auto& c : cases) {
        ScopedPrefsStore store;
        PrefsKeys::PlayerLastGetCoinsRewardTime.Set(TickText::FromMoment(clock.now - c.elapsed));
        EXPECT_EQ(SpecailBouns::IsReady(TimeHelper::Read()), c.ready) << c.elapsed.count();
    }
}

TEST(ShowRewardCoinUICtrl, TheCountUpTakesAFifthOfASecondPerFlyingCoinAndAHalf) {
    // The count is held between 0 and 5, then seconds = 0.2 * count + 0.5. Three coins give 1.1,
    // 5000 count as five and give 1.5, and -4 counts as none.
    const struct {
        int count;
        float seconds;
    } cases[] = {{5000, 1.5f}, {5, 1.5f}, {3, 1.1f}, {1, 0.7f}, {0, 0.5f}, {-4, 0.5f}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ShowRewardCoinUICtrl::CountUpSeconds(c.count), c.seconds) << c.count;
    }
}

TEST(RewardManager, TheTimedRewardGrowsWithTheLevelWithoutOverflow) {
    // The reward is 500 + 20 * level, so level 5 gives 600. Level -100 would give -1500 and stops
    // at 0, and the largest level stops at the int maximum instead of wrapping.
    const struct {
        int level;
        int cents;
    } cases[] = {{1, 520},
                 {5, 600},
                 {0, 500},
                 {-100, 0},
                 {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        EXPECT_EQ(RewardManager::RewardFor(c.level), c.cents) << c.level;
    }
}

} // namespace
