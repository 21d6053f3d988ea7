/*
 * Checks when the rating prompt may open and that a stored collect time survives its trip through
 * text. Each case writes player data into a fresh preferences store, then asks VideoPokerDating,
 * which reads it back from there.
 */
#include "lobby/VideoPokerDating.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/TickText.h"
#include "support/ScopedPrefsStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>

namespace {

using Hours = std::chrono::duration<double, std::ratio<3600>>;

// Installed `hours` ago on the local clock.
void InstalledHoursAgo(double hours) {
    // The cast cuts the fractional hours to whole ticks, the unit that Now() and Format() work in.
    const auto ago = std::chrono::duration_cast<TickText::Span>(Hours(hours));
    PlayerGlobalData::playerInstallAppTime(TickText::Format(TickText::Now() - ago.count()));
}

TEST(VideoPokerDatingRate, TheRatePromptWaitsForAnUnansweredPlayerWithDealsAndHours) {
    // The rows sit on both sides of each limit: 200 deals with 24.0 h opens, while 199 deals or
    // 23.9 h does not. A rate state of 1, 2 or 3 blocks the prompt even when both limits are met.
    const struct {
        int rateState;
        int deals;
        double hours; // negative: no install time stored
        bool opens;
    } cases[] = {
        {0, 200, 24.0, true},  {0, 5000, 100.0, true},  {0, 199, 24.0, false},
        {0, 200, 23.9, false}, {0, 200, -1, false},     {1, 200, 24.0, false},
        {2, 200, 24.0, false}, {3, 5000, 100.0, false}, {0, 0, 1000.0, false},
    };
    for (const auto& c : cases) {
        ScopedPrefsStore store;
        PlayerGlobalData::gameRateState(c.rateState);
        PlayerGlobalData::PlayerNowPlayThisGameTimes(c.deals);
        if (c.hours >= 0) {
            InstalledHoursAgo(c.hours);
        }
        EXPECT_EQ(VideoPokerDating::ShouldOpenGameRate(), c.opens)
            << "state " << c.rateState << ", " << c.deals << " deals, " << c.hours << " h";
    }
}

TEST(VideoPokerDatingRate, TheLastCollectTimeReadsBackAsItsMoment) {
    ScopedPrefsStore store;
    // Equality is to the tick, so a loss of part of a second in either direction fails.
    const std::int64_t ticks = TickText::Now();
    PlayerGlobalData::PlayerLastGetCoinsRewardTime(TickText::Format(ticks));
    const auto moment = VideoPokerDating::GetLastTime();
    ASSERT_TRUE(moment.has_value());
    EXPECT_EQ(TickText::FromMoment(*moment), ticks);
}

} // namespace
