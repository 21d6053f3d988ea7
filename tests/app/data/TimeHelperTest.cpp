/*
 * Covers three jobs of TimeHelper: turning moments into text and back, keeping date marks as such
 * text in Prefs, and reading the clock together with its zone offset. SaveTime writes or moves a
 * mark, ReadTime parses it back and GetDayTime gives its age in days. Tests that touch marks hold
 * a ScopedPrefsStore, and those that need exact times also replace the clock with a
 * ScopedWallClock.
 */
#include "app/data/TimeHelper.h"
#include "engine/store/Prefs.h"
#include "support/ScopedPrefsStore.h"
#include "support/ScopedWallClock.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

using namespace std::chrono;
using engine::Prefs;

namespace {

const TimeHelper::Moment may1 = TimeHelper::Moment(local_days(year(2024) / May / 1));

TEST(TimeHelper, RoundTripTextKeepsEveryTick) {
    const struct {
        TimeHelper::Moment moment;
        const char* text;
    } cases[] = {
        {may1 + hours(13) + minutes(45) + seconds(30) + TimeHelper::Ticks(1234567),
         "2024-05-01T13:45:30.1234567"},
        {may1, "2024-05-01T00:00:00.0000000"},
        {TimeHelper::MinValue(), "0001-01-01T00:00:00.0000000"},
        {TimeHelper::Moment(local_days(year(2024) / February / 29)) + hours(23) + minutes(59) + seconds(59) +
             TimeHelper::Ticks(9999999),
         "2024-02-29T23:59:59.9999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeHelper::Format(c.moment), c.text);
        EXPECT_EQ(TimeHelper::Parse(c.text), c.moment) << c.text;
    }
}

TEST(TimeHelper, ParseAcceptsShortFractionsAndRefusesTheRest) {
    EXPECT_EQ(TimeHelper::Parse("2024-05-01 13:45:30"), may1 + hours(13) + minutes(45) + seconds(30));
    EXPECT_EQ(TimeHelper::Parse("2024-05-01T13:45:30.5"),
              may1 + hours(13) + minutes(45) + seconds(30) + milliseconds(500));
    // The refusals include a day February lacks, hour 24, a point with no digits after it, eight
    // digits where a tick allows seven, a zone suffix, a one-digit month and year 0, which lies
    // before MinValue.
    for (const char* text :
         {"", "2024-05-01", "2024-02-30T00:00:00", "2024-05-01T24:00:00", "2024-05-01T13:45:30.",
          "2024-05-01T13:45:30.12345678", "2024-05-01T13:45:30+02:00", "2024-5-01T13:45:30",
          "+024-05-01T13:45:30", "0000-01-01T00:00:00", "638500000000000000"}) {
        EXPECT_FALSE(TimeHelper::Parse(text)) << text;
    }
}

TEST(TimeHelper, DateMarksLiveInTheStore) {
    ScopedPrefsStore store;
    EXPECT_FALSE(TimeHelper::ReadTime(TimeHelperType::shareDay));
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::shareDay), 0);
    // The int overload moves an existing mark by that many days; the bool one writes the current
    // time and says whether an existing mark may be replaced.
    TimeHelper::SaveTime(TimeHelperType::shareDay, 3); // no mark: nothing to move
    EXPECT_FALSE(Prefs::HasKey("shareDay"));

    // The extra hour keeps the age clear of a day boundary: 3 days 1 hour counts as 3, and after a
    // move of two days 1 day 1 hour counts as 1.
    Prefs::SetString("shareDay", TimeHelper::Format(TimeHelper::Now() - days(3) - hours(1)));
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::shareDay), 3);
    TimeHelper::SaveTime(TimeHelperType::shareDay, false);
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::shareDay), 3) << "kept without replace";
    TimeHelper::SaveTime(TimeHelperType::shareDay, 2);
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::shareDay), 1) << "moved two days on";
    TimeHelper::SaveTime(TimeHelperType::shareDay, true);
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::shareDay), 0);

    // With no mark present, false still writes one; it protects only a mark that is already there.
    TimeHelper::SaveTime(TimeHelperType::Intall_Self_Time, false);
    EXPECT_TRUE(TimeHelper::ReadTime(TimeHelperType::Intall_Self_Time)) << "stored under the member's name";
    EXPECT_TRUE(Prefs::HasKey("Intall_Self_Time"));
}

TEST(TimeHelper, DaysPassOnTheClockTestsSet) {
    ScopedPrefsStore store;
    ScopedWallClock clock(*TimeHelper::Parse("2024-02-28T23:30:00"));
    TimeHelper::SaveTime(TimeHelperType::shareDay, true);
    EXPECT_EQ(TimeHelper::Now(), clock.now);
    // 23:30 plus 24 h 29 min is 23:59 on 29 February: one full day has passed.
    clock.Advance(hours(24) + minutes(29));
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::shareDay), 1);
    // Now it is 00:00 on 2 March, 48 h 30 min after the mark. Full 24-hour spans give 2, where a
    // difference of calendar dates would give 3.
    clock.Advance(days(1) + minutes(1));
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::shareDay), 2) << "across the leap day";
}

TEST(TimeHelper, AnUnreadableMarkCountsAsAbsent) {
    ScopedPrefsStore store;
    Prefs::SetString("watchVideoAds", "05/01/2024 13:45");
    EXPECT_FALSE(TimeHelper::ReadTime(TimeHelperType::watchVideoAds));
    EXPECT_EQ(TimeHelper::GetDayTime(TimeHelperType::watchVideoAds), 0);
    // Moving needs a mark that parses, so the unreadable text must survive instead of being
    // replaced by a new date.
    TimeHelper::SaveTime(TimeHelperType::watchVideoAds, 1);
    EXPECT_EQ(Prefs::GetString("watchVideoAds"), "05/01/2024 13:45") << "left as it was";
}

// The reading carries the zone's offset, so a moment of the wall clock can be put in UTC.
TEST(TimeHelper, TheSystemReadingCarriesItsZonesOffset) {
    const char* saved = std::getenv("TZ");
    // Copied because the setenv calls below may invalidate the pointer that getenv returned.
    const std::string before = saved != nullptr ? saved : "";
    // POSIX zone strings count hours west of Greenwich as positive, so "UTC-14" is 14 hours ahead
    // of UTC and "XST+5:30" is 5 h 30 min behind.
    const struct {
        const char* zone;
        seconds offset;
    } cases[] = {{"UTC0", hours(0)}, {"UTC-14", hours(14)}, {"XST+5:30", -(hours(5) + minutes(30))}};
    for (const auto& c : cases) {
        setenv("TZ", c.zone, 1);
        // Makes the C library take up the changed TZ before the reading.
        tzset();
        const auto utc = floor<seconds>(system_clock::now());
        const TimeHelper::Reading reading = TimeHelper::Read();
        EXPECT_EQ(reading.utcOffset, c.offset) << c.zone;
        const auto shownUtc = floor<seconds>(reading.Utc()).time_since_epoch();
        // The two clock readings are taken one after the other and cut to seconds, so a small
        // difference is allowed.
        EXPECT_LE(abs(shownUtc - utc.time_since_epoch()), seconds(2)) << c.zone;
    }
    // TZ belongs to the whole process, so it is put back for later tests, and removed again if it
    // was not set before.
    if (saved != nullptr) {
        setenv("TZ", before.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

TEST(TimeHelper, TheTestClockSwitchesZonesWithoutMovingTheInstant) {
    // Noon on 1 May at 14 hours ahead is 22:00 UTC on 30 April. With offset 0 the wall clock must
    // show that same 22:00, two hours before 1 May begins.
    ScopedWallClock clock(may1 + hours(12), hours(14));
    const TimeHelper::Moment utc = TimeHelper::Read().Utc();
    clock.SwitchZone(hours(0));
    EXPECT_EQ(TimeHelper::Now(), may1 - hours(2));
    EXPECT_EQ(TimeHelper::Read().Utc(), utc);
    const TimeHelper::Ticks steady = TimeHelper::Read().steady;
    // Setting the clock shifts the wall time but not the steady count, which follows Advance alone
    // here.
    clock.SetWallClockBy(-hours(3));
    EXPECT_EQ(TimeHelper::Read().steady, steady) << "setting the clock is no time passing";
    clock.Advance(minutes(1));
    EXPECT_EQ(TimeHelper::Read().steady, steady + minutes(1));
}

} // namespace
