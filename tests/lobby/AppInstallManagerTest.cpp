/*
 * Follows app packages from first sight through removal to reinstall and checks the state, the
 * reward and the text stored for them. Tests set the native layer's list of installed packages,
 * move a controlled clock and ask the manager for the state, which also updates the stored text.
 * That text joins entries with & and holds a name and its ticks around a $, as in name$ticks. The
 * remaining tests cover that encoding and the reinstall period directly.
 */
#include "lobby/progression/AppInstallManager.h"

#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "platform/NativeLayer.h"
#include "support/GameSession.h"
#include "support/ScopedWallClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using engine::testing::GameSession;
using engine::testing::TempFolder;
using namespace std::chrono_literals;

// A fixed start makes the stored ticks exact, so they can be compared as text.
constexpr std::int64_t startTicks = 638'000'000'000'000'000;

class InstalledApps : public ::testing::Test {
protected:
    // The folder comes first because the game session is opened on its path.
    TempFolder data;
    GameSession game{data.path};
    ScopedWallClock clock{TickText::ToMoment(startTicks)};
    NativeLayer& native = NativeLayer::instance();

    AppItem Check(const std::string& package) {
        const std::vector<std::string> packages{package};
        auto items = AppInstallManager::instance().GetAppInstallState(packages);
        EXPECT_EQ(items.size(), 1U);
        // The size check above does not stop the test, so an empty answer needs its own item;
        // front() on an empty list would be undefined.
        return items.empty() ? AppItem("", package) : items.front();
    }
    std::string Stored() { return PrefsKeys::appInstallInfoData.Get(); }
    std::string Ticks() { return TickText::Format(TickText::Now()); }
};

TEST_F(InstalledApps, FirstSeenIsRewardedOnceThenRemovedWithinOrPastTheReinstallPeriod) {
    native.installedPackages = {"com.example.cards"};
    // Taken before the check and still equal after it, because the clock moves only when a test
    // advances it.
    const std::string seen = Ticks();
    AppItem first = Check("com.example.cards");
    EXPECT_EQ(first.state, AppItemState::Installed);
    EXPECT_TRUE(first.isReward);
    EXPECT_EQ(first.lastInstallTime, seen);
    EXPECT_EQ(Stored(), "com.example.cards$" + seen);

    clock.Advance(1h);
    AppItem again = Check("com.example.cards");
    EXPECT_EQ(again.state, AppItemState::Installed);
    // The reward is given only at first sight, and the time stays that of the first sighting, not
    // of the latest check.
    EXPECT_FALSE(again.isReward);
    EXPECT_EQ(again.lastInstallTime, seen);

    // Gone three days after it was first seen: it may come back as the same install.
    native.installedPackages.clear();
    // Now 73 hours after the first sighting, well inside the 168 hours of the seven-day period, so
    // the entry is kept and a return earns no second reward.
    clock.Advance(72h);
    EXPECT_EQ(Check("com.example.cards").state, AppItemState::Delted);
    EXPECT_EQ(Stored(), "com.example.cards$" + seen);
    native.installedPackages = {"com.example.cards"};
    EXPECT_FALSE(Check("com.example.cards").isReward);

    // Gone past the period: forgotten, so the next install is new.
    native.installedPackages.clear();
    // Now 265 hours after the first sighting, past 168, so the entry is dropped and the next
    // install is rewarded again.
    clock.Advance(24h * 8);
    EXPECT_EQ(Check("com.example.cards").state, AppItemState::None);
    EXPECT_EQ(Stored(), "");
    native.installedPackages = {"com.example.cards"};
    EXPECT_TRUE(Check("com.example.cards").isReward);
}

TEST_F(InstalledApps, APackageNeverInstalledStoresNothing) {
    const std::vector<std::string> packages{"com.example.a", "com.example.b"};
    const auto items = AppInstallManager::instance().GetAppInstallState(packages);
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].pakageName, "com.example.a");
    EXPECT_EQ(items[1].pakageName, "com.example.b");
    EXPECT_EQ(items[0].state, AppItemState::None);
    // Nothing is written at all, so the key must be absent rather than present with no content.
    EXPECT_FALSE(PrefsKeys::appInstallInfoData.Exists());
}

TEST_F(InstalledApps, PackageNamesHoldingASeparatorAreRefusedWithoutAskingOrStoring) {
    // Both bad names are listed as installed, so a state of None proves they were refused, not
    // merely absent.
    native.installedPackages = {"a&b", "a$b", "com.example.ok"};
    const std::vector<std::string> packages{"a&b", "a$b", "com.example.ok"};
    const auto items = AppInstallManager::instance().GetAppInstallState(packages);
    ASSERT_EQ(items.size(), 3U);
    EXPECT_EQ(items[0].state, AppItemState::None);
    EXPECT_EQ(items[1].state, AppItemState::None);
    EXPECT_EQ(items[2].state, AppItemState::Installed);
    EXPECT_EQ(Stored(), "com.example.ok$" + Ticks());
    const auto& calls = native.Calls();
    // The native layer must not even be asked about a name that could not be stored without
    // breaking the format.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "IsInstallApp a&b"), 0);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "IsInstallApp a$b"), 0);
}

TEST_F(InstalledApps, StoredEntriesWithoutTheirMarkAreSkipped) {
    const struct {
        const char* stored;
        std::vector<std::pair<std::string, std::string>> table;
    } cases[] = {
        {"a$1", {{"a", "1"}}},
        {"a$1&b$2", {{"a", "1"}, {"b", "2"}}},
        {"a$1&broken&b$2", {{"a", "1"}, {"b", "2"}}},
        {"a$1&", {{"a", "1"}}},
        {"&&", {}},
        {"a$1$junk", {{"a", "1"}}},
    };
    for (const auto& c : cases) {
        const auto table = AppInstallManager::DecodeString(c.stored);
        ASSERT_TRUE(table.has_value()) << c.stored;
        EXPECT_EQ((std::vector<std::pair<std::string, std::string>>(table->begin(), table->end())), c.table)
            << c.stored;
    }
    EXPECT_FALSE(AppInstallManager::DecodeString("").has_value());
}

TEST_F(InstalledApps, EncodingJoinsEntriesWithoutATrailingSeparator) {
    const AppInstallManager::Table table{{"com.a", "11"}, {"com.b", "22"}};
    EXPECT_EQ(AppInstallManager::EnCodeString(&table), "com.a$11&com.b$22");
    const AppInstallManager::Table empty;
    EXPECT_EQ(AppInstallManager::EnCodeString(&empty), "");
    // A null table is accepted and gives the same result as one without entries.
    EXPECT_EQ(AppInstallManager::EnCodeString(nullptr), "");
}

TEST_F(InstalledApps, AnUnreadableOrMissingInstallTimeCountsAsLongGone) {
    AppInstallManager& tracker = AppInstallManager::instance();
    // The limit is inclusive: exactly seven days before the start still counts as the same
    // install, and one second more does not. Text that is not a number and negative numbers count
    // as long gone.
    const struct {
        std::string time;
        bool reinstall;
    } cases[] = {
        {"", true},
        {"yesterday", true},
        {"-5", true},
        {TickText::Format(startTicks), false},
        {TickText::Format(startTicks - std::chrono::duration_cast<TickText::Span>(24h * 7).count()), false},
        {TickText::Format(startTicks - std::chrono::duration_cast<TickText::Span>(24h * 7 + 1s).count()),
         true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tracker.CheckNeedReInstall(c.time), c.reinstall) << c.time;
    }
}

} // namespace
