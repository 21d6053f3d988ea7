/*
 * Pins down how the player's saved state is read, written and repaired, from the balance and
 * levels to names, pictures and the bingo level table. PlayerGlobalData is all static: a call
 * without an argument reads a value, the same name with one writes it, and both work on the
 * preference store that the fixture holds for each test. Damaged values are planted either through
 * a setter that accepts them or straight into Prefs under the raw key. State outside the store,
 * such as the popup seam and the current bingo level, is shared by the process, so a test sets
 * what it relies on. Tests of the level table also need an engine over a resource folder.
 */
#include "app/data/PlayerGlobalData.h"
#include "app/data/TickText.h"
#include "engine/json/Json.h"
#include "engine/os/OsServices.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"
#include "support/TestEngine.h"

#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Prefs;
using engine::testing::TempFolder;
using engine::testing::TestEngine;
using Data = PlayerGlobalData;

// The ends of the balance's range, where one more cent would overflow a signed integer.
constexpr std::int64_t maxCents = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t minCents = std::numeric_limits<std::int64_t>::min();

// The level-up popup's seam is filled once per process; a test that fills it empties it again.
void ForgetPopupSeam() {
    Data::showPlayerLevelUpUI = nullptr;
}

// Emptying the seam after each test matters because PopupProbe installs a lambda that points at a
// probe local to the test; left in place, it would be called on a dead object.
class PlayerGlobalDataTest : public ::testing::Test {
protected:
    void TearDown() override { ForgetPopupSeam(); }

    ScopedPrefsStore store;
};

// The closing check is the rule here: none of these reads may store its default. Reads that do
// store something on first use, such as GetPlayerName and PlayerLastChipsRewardTime, therefore
// have tests of their own and must stay out of this list.
TEST_F(PlayerGlobalDataTest, EmptyStoreReadsTheDefaultsAndWritesNothing) {
    EXPECT_EQ(Data::SavePlayerDollarCount(), "5000");
    EXPECT_EQ(Data::PlayerDollarCount(), 5000);
    EXPECT_EQ(Data::PlayerCoinCount(), 5000);
    EXPECT_EQ(Data::PlayerDiamonCount(), 20);
    EXPECT_EQ(Data::PlayerCurrentLevel(), 1);
    EXPECT_EQ(Data::PlayerCurrenrExpNumber(), 0);
    EXPECT_FALSE(Data::isVIP());
    EXPECT_EQ(Data::PlayerName(), "");
    EXPECT_EQ(Data::playerUseHeadPicIndex(), "1");
    EXPECT_EQ(Data::HeadPicResourcePath(), "Sprite/VideoPoker/HeadPic/1");
    EXPECT_EQ(Data::playTimes(), 0);
    EXPECT_EQ(Data::PlayerNowPlayThisGameTimes(), 0);
    EXPECT_EQ(Data::playerNowPlayTime(), 0);
    EXPECT_EQ(Data::playerPlayerCurrentlevelTimes(), 0);
    EXPECT_EQ(Data::playerInstallAppTime(), std::nullopt);
    EXPECT_EQ(Data::playerInstallTimeForNow(), TickText::Span::zero());
    EXPECT_EQ(Data::gameRateState(), 0);
    EXPECT_EQ(Data::gameRateLastLevel(), 0);
    EXPECT_FALSE(Data::playerBuyRemoveAd());
    EXPECT_TRUE(Data::OpenNotific());
    EXPECT_FALSE(Data::isAcceptPrivate());
    // The index defaults to 2, and the entry at that place in HandCount is 5.
    EXPECT_EQ(Data::HandCount[static_cast<std::size_t>(Data::UsedHandCountIndex())], 5);
    EXPECT_EQ(Data::LastPageId(), 0);
    EXPECT_EQ(Data::LevelMapLastPos(), 0.0F);
    EXPECT_EQ(Data::LastSelectLevel(), -1);
    EXPECT_EQ(Data::playerNowPassGamelevel(), 1);
    EXPECT_FALSE(Data::IsPlayerInstallReward());
    EXPECT_EQ(Data::SaveIdList(), "_");
    EXPECT_EQ(Data::LevelUpNeedExpNumber(), 200);
    EXPECT_EQ(Data::lastYaZhuLevel(), -1);
    EXPECT_EQ(Data::TotalGetCoinsRewardTime(), std::chrono::hours(2));
    EXPECT_EQ(Data::TotalGetChipsRewardTime(), std::chrono::hours(2));
    EXPECT_FALSE(store->HasPendingChanges());
}

// 123456789012345678 lies far above 2^53, where a double can no longer hold each whole number, so
// a detour through floating point on the way in or out would change its digits.
TEST_F(PlayerGlobalDataTest, BalanceIsWrittenAsTheShortestTextThatReadsBackExactly) {
    const struct {
        std::int64_t cents;
        const char* text;
    } cases[] = {
        {5000, "5000"},
        {0, "0"},
        {-5, "-5"},
        {123'456'789'012'345'678, "123456789012345678"},
        {maxCents, "9223372036854775807"},
        {minCents, "-9223372036854775808"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Data::PlayerDollarCount(c.cents);
        EXPECT_EQ(Prefs::GetString("SavePlayerDollarCount"), c.text);
        EXPECT_EQ(Data::PlayerDollarCount(), c.cents);
        // The coin count is a second view of the same balance, so writing it back to itself must
        // leave the stored text as it was.
        Data::PlayerCoinCount(Data::PlayerCoinCount());
        EXPECT_EQ(Prefs::GetString("SavePlayerDollarCount"), c.text);
    }
}

// Fractions are cut toward zero, so 99.9 gives 99 and -99.9 gives -99 rather than -100.
// 9007199254740993 is 2^53 + 1, which a double would round, so whole numbers have to be read as
// integers. Readable numbers beyond the range stop at its ends: 1e20 gives maxCents.
TEST_F(PlayerGlobalDataTest, StoredBalanceTextsReadAsWholeCents) {
    const struct {
        const char* stored;
        std::int64_t cents;
    } cases[] = {
        {"5000", 5000},
        {"99.9", 99},
        {"-0.5", 0},
        {"-99.9", -99},
        {"1e3", 1000},
        {"5000.00", 5000},
        {"9007199254740993", 9'007'199'254'740'993},
        {"9223372036854775807", maxCents},
        {"99999999999999999999", maxCents},
        {"1e20", maxCents},
        {"-1e20", minCents},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Data::SavePlayerDollarCount(c.stored);
        EXPECT_EQ(Data::PlayerDollarCount(), c.cents);
    }
}

// The whole text has to be a finite number: a space at either end, a plus sign, a hex prefix or
// trailing letters spoil it. 1e400 belongs here and not with the clamped 1e20 because it is beyond
// even a double. Reading falls back to 5000 but leaves the damaged text in the store.
TEST_F(PlayerGlobalDataTest, UnreadableBalanceReadsAsTheDefaultAndStaysStored) {
    for (const char* stored : {"", "abc", "nan", "NaN", "inf", "-inf", "infinity", "1,5", " 42", "42 ",
                               "42abc", "0x10", "+7", "1e400"}) {
        SCOPED_TRACE(stored);
        Data::SavePlayerDollarCount(stored);
        EXPECT_EQ(Data::PlayerDollarCount(), 5000);
        EXPECT_EQ(Data::PlayerCoinCount(), 5000);
        EXPECT_EQ(Data::SavePlayerDollarCount(), stored);
    }
}

// A damaged balance as long as a stored text may be was logged whole.
TEST_F(PlayerGlobalDataTest, HugeUnreadableBalanceIsLoggedCut) {
    // Capturing starts before the read, since the read is what logs the damaged text.
    const engine::testing::LogCapture log;
    // Twenty nines are clamped to maxCents, but a number this long is beyond a double as well and
    // so counts as unreadable.
    Data::SavePlayerDollarCount(std::string(engine::PreferenceStore::MaxTextBytes, '9'));
    EXPECT_EQ(Data::PlayerDollarCount(), 5000);
    // The full length, 1048576 bytes or 1 MiB, is reported in place of the full text. A failure
    // prints just the first 300 characters, so a log that was not cut does not flood the test
    // output.
    EXPECT_NE(log.Text().find("(1048576 bytes in all)"), std::string::npos) << log.Text().substr(0, 300);
    EXPECT_LT(log.Text().size(), 1000u);
}

// A credit may be negative and may take the balance below zero, as 5000 - 6000 = -1000 shows. Near
// the ends the sum stops: maxCents - 10 plus 100 gives maxCents, where plain signed addition would
// be undefined. Gems follow the same rule in the smaller range of int.
TEST_F(PlayerGlobalDataTest, CreditsSaturateInsteadOfOverflowing) {
    const struct {
        std::int64_t balance;
        std::int64_t credit;
        std::int64_t expected;
    } cents[] = {
        {5000, 600, 5600},
        {5000, -6000, -1000},
        {maxCents - 10, 100, maxCents},
        {minCents + 10, -100, minCents},
        {maxCents, maxCents, maxCents},
    };
    for (const auto& c : cents) {
        SCOPED_TRACE(c.balance);
        Data::PlayerDollarCount(c.balance);
        Data::AddPlayerDollarCount(c.credit);
        EXPECT_EQ(Data::PlayerDollarCount(), c.expected);
    }
    const struct {
        int count;
        int credit;
        int expected;
    } gems[] = {
        {20, 6, 26},
        {std::numeric_limits<int>::max() - 1, 5, std::numeric_limits<int>::max()},
        {std::numeric_limits<int>::min() + 1, -5, std::numeric_limits<int>::min()},
    };
    for (const auto& c : gems) {
        SCOPED_TRACE(c.count);
        Data::PlayerDiamonCount(c.count);
        Data::AddPlayerDiamonCount(c.credit);
        EXPECT_EQ(Data::PlayerDiamonCount(), c.expected);
    }
}

// Stands in for the level-up popup: records what it was asked to show and keeps its finish call.
struct PopupProbe {
    struct Opening {
        int count;
        int level;
    };
    std::vector<Opening> openings;
    engine::Callback<> finish;
    // What the seam answers: false plays a popup that could not open.
    bool opens = true;

    void Install() {
        // The lambda keeps a pointer to this probe, so the probe has to outlive every call through
        // the seam. The finish call is kept even when the answer is false, which lets a test fire
        // it late.
        Data::showPlayerLevelUpUI = [this](int count, int level, engine::Callback<> onFinish) {
            openings.push_back({count, level});
            finish = std::move(onFinish);
            return opens;
        };
    }
};

// Records the level check's answers and the top bar refreshes, in order.
struct AnswerLog {
    std::vector<std::string> events;

    engine::Callback<bool> Callback() {
        // The null owner ties the answer to no object; a test of a closed caller passes a scene
        // object here instead.
        return engine::Callback<bool>::Closure(
            nullptr, [this](bool levelled) { events.push_back(levelled ? "true" : "false"); });
    }
    void WatchTopBar() {
        Data::refreshBingoTopBar = [this] { events.push_back("top bar"); };
    }
};

// Each need is tried one below and exactly on it: at level 1, 199 does nothing and 200 levels up.
// Experience of 5000 at level 1 still raises a single level, and the surplus is dropped, not
// carried over. Level 0 has the need of the high levels, 1500.
TEST_F(PlayerGlobalDataTest, LevelCheckRaisesOneLevelWhenTheNeedIsReached) {
    const struct {
        int level;
        int experience;
        bool levelsUp;
    } cases[] = {
        {1, 199, false}, {1, 200, true},  {1, 5000, true},  {2, 499, false}, {2, 500, true},
        {7, 999, false}, {7, 1000, true}, {8, 1499, false}, {8, 1500, true}, {0, 1500, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", experience " + std::to_string(c.experience));
        PopupProbe popup;
        popup.Install();
        AnswerLog answers;
        answers.WatchTopBar();
        Data::PlayerCurrentLevel(c.level);
        Data::PlayerCurrenrExpNumber(c.experience);
        Data::PlayerDiamonCount(20);

        Data::CheckLevelUpStates(answers.Callback());

        if (!c.levelsUp) {
            EXPECT_EQ(Data::PlayerCurrentLevel(), c.level);
            EXPECT_EQ(Data::PlayerCurrenrExpNumber(), c.experience);
            EXPECT_TRUE(popup.openings.empty());
            // Without a level-up the answer comes at once, and the top bar is not refreshed.
            EXPECT_EQ(answers.events, std::vector<std::string>{"false"});
            continue;
        }
        const int newLevel = c.level + 1;
        EXPECT_EQ(Data::PlayerCurrentLevel(), newLevel);
        EXPECT_EQ(Data::PlayerCurrenrExpNumber(), 0);
        // Asserted, not merely expected, because the lines below index the first opening.
        ASSERT_EQ(popup.openings.size(), 1U);
        EXPECT_EQ(popup.openings[0].count, newLevel);
        EXPECT_EQ(popup.openings[0].level, newLevel);
        // The gems come with the level; the answer waits for the popup to close.
        EXPECT_EQ(Data::PlayerDiamonCount(), 20 + newLevel);
        EXPECT_TRUE(answers.events.empty());
        popup.finish.Invoke();
        // The caller hears first and the top bar is refreshed after it, once the popup has closed.
        EXPECT_EQ(answers.events, (std::vector<std::string>{"true", "top bar"}));
    }
}

// With nobody to close a popup, the answer cannot wait: it has to arrive before CheckLevelUpStates
// returns, or the caller would hang. Level 4 needs 1000, so the player reaches 5 and the gems go
// from 20 to 20 + 5 = 25.
TEST_F(PlayerGlobalDataTest, LevelUpPopupThatCannotOpenStillCreditsTheGemsAndReportsTrue) {
    const struct {
        const char* seam;
        bool installed;
    } cases[] = {{"no popup seam", false}, {"popup refuses to open", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seam);
        // Clears the probe installed by the case before, which no longer exists.
        ForgetPopupSeam();
        store.Restart();
        PopupProbe popup;
        popup.opens = false;
        if (c.installed) {
            popup.Install();
        }
        AnswerLog answers;
        answers.WatchTopBar();
        Data::PlayerCurrentLevel(4);
        Data::PlayerCurrenrExpNumber(1000);
        Data::PlayerDiamonCount(20);

        Data::CheckLevelUpStates(answers.Callback());

        EXPECT_EQ(Data::PlayerCurrentLevel(), 5);
        EXPECT_EQ(Data::PlayerCurrenrExpNumber(), 0);
        EXPECT_EQ(Data::PlayerDiamonCount(), 25);
        EXPECT_EQ(answers.events, (std::vector<std::string>{"true", "top bar"}));
        if (c.installed) {
            // A late finish from the refused popup must not answer a second time.
            popup.finish.Invoke();
            EXPECT_EQ(answers.events.size(), 2U);
        }
    }
}

// The store is empty, so the level is 1 and 200 is exactly its need. Only the first of the two
// finish calls may reach the caller.
TEST_F(PlayerGlobalDataTest, LevelCheckAnswersOnceWhenThePopupFinishesTwice) {
    PopupProbe popup;
    popup.Install();
    AnswerLog answers;
    Data::PlayerCurrenrExpNumber(200);
    Data::CheckLevelUpStates(answers.Callback());
    popup.finish.Invoke();
    popup.finish.Invoke();
    EXPECT_EQ(answers.events, std::vector<std::string>{"true"});
}

// The callback is optional on both paths: 10 falls short of 200 and answers at once, while 200
// levels up and answers through the popup. Ending at level 2 shows that just the second check
// counted.
TEST_F(PlayerGlobalDataTest, LevelCheckWithoutCallbackRunsBothWays) {
    PopupProbe popup;
    popup.Install();
    Data::PlayerCurrenrExpNumber(10);
    Data::CheckLevelUpStates();
    Data::PlayerCurrenrExpNumber(200);
    Data::CheckLevelUpStates();
    popup.finish.Invoke();
    EXPECT_EQ(Data::PlayerCurrentLevel(), 2);
}

TEST_F(PlayerGlobalDataTest, ClosedCallerIsNotAnsweredWhenThePopupFinishes) {
    TestEngine engine;
    auto* caller = engine.scene().CreateObject("BetScreen");
    bool answered = false;
    PopupProbe popup;
    popup.Install();
    Data::PlayerCurrenrExpNumber(200);
    // Here the callback belongs to the caller, so it must fall silent once that object is gone,
    // although the popup still holds the finish call.
    Data::CheckLevelUpStates(engine::Callback<bool>::Closure(caller, [&answered](bool) { answered = true; }));
    engine.scene().Destroy(caller);
    // Gives the destruction a frame to take effect before the popup finishes.
    engine.Frame();
    popup.finish.Invoke();
    EXPECT_FALSE(answered);
}

// The gems credited equal the new level, which would be -2 here and would lower 20 to 18; a
// negative reward has to count as none. The level itself still rises by one, from -3 to -2.
TEST_F(PlayerGlobalDataTest, LevelUpFromDamagedNegativeLevelNeverTakesGems) {
    Data::PlayerCurrentLevel(-3);
    Data::PlayerCurrenrExpNumber(1500);
    Data::PlayerDiamonCount(20);
    Data::CheckLevelUpStates();
    EXPECT_EQ(Data::PlayerCurrentLevel(), -2);
    EXPECT_EQ(Data::PlayerDiamonCount(), 20);
}

// Levels of 0 and below share the need of 1500 with level 8 and above, but keep the 3 plays of
// level 1.
TEST_F(PlayerGlobalDataTest, LevelNeedsAndProgress) {
    const struct {
        int level;
        int need;
        int playsPerLevel;
    } cases[] = {
        {-7, 1500, 3}, {0, 1500, 3},  {1, 200, 3},   {2, 500, 6},   {3, 1000, 9},
        {4, 1000, 20}, {5, 1000, 20}, {7, 1000, 20}, {8, 1500, 20}, {1000, 1500, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        Data::PlayerCurrentLevel(c.level);
        EXPECT_EQ(Data::LevelUpNeedExpNumber(), c.need);
        EXPECT_EQ(Data::nextLeveUpPlayTimes(), c.playsPerLevel);
    }
    Data::PlayerCurrentLevel(2);
    Data::PlayerCurrenrExpNumber(250);
    // Passing -1 measures the stored experience: 250 of the 500 that level 2 needs is 0.5. A given
    // amount is used instead and is not capped, so 1000 / 500 gives 2.
    EXPECT_FLOAT_EQ(Data::GetLevelProgress(-1), 0.5F);
    EXPECT_FLOAT_EQ(Data::GetLevelProgress(1000), 2.0F);
    EXPECT_EQ(Data::GetLevelUpReward(3), 250);
    // The largest level must give the largest int and not an overflowed sum.
    EXPECT_EQ(Data::GetLevelUpReward(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

// The value 2 tells the conventions apart: the VIP flag takes it as set, while the other two do
// not. Unifying these readers would change what existing saves mean.
TEST_F(PlayerGlobalDataTest, FlagsReadTheirOwnConventions) {
    Prefs::SetInt("PlayerVipLevel", 2);
    Prefs::SetInt("PlayerBuyRemoveAd", 2);
    Prefs::SetInt("OpenNotificKey", 2);
    EXPECT_TRUE(Data::isVIP());
    EXPECT_FALSE(Data::playerBuyRemoveAd());
    EXPECT_FALSE(Data::OpenNotific());
    Data::isVIP(false);
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(Prefs::GetInt("PlayerVipLevel", -1), 0);
    Data::isAcceptPrivate(true);
    EXPECT_EQ(Prefs::GetInt("isAcceptPrivateKey"), 1);
}

// The first read stores the current moment, so its ticks must fall between the readings taken just
// before and after it, and a second read must return the same text, not a later one.
TEST_F(PlayerGlobalDataTest, BonusMomentsAreTickTextsStartedByTheFirstRead) {
    const std::int64_t before = TickText::Now();
    const std::string first = Data::PlayerLastChipsRewardTime();
    const std::int64_t after = TickText::Now();
    const auto ticks = TickText::Parse(first);
    ASSERT_TRUE(ticks.has_value());
    EXPECT_GE(*ticks, before);
    EXPECT_LE(*ticks, after);
    EXPECT_EQ(Data::PlayerLastChipsRewardTime(), first);

    Data::PlayerLastGetCoinsRewardTime("638396640000000000");
    EXPECT_EQ(Data::PlayerLastGetCoinsRewardTime(), "638396640000000000");
    // Text that is not a tick count is refused on writing, and the earlier moment stays.
    Data::PlayerLastGetCoinsRewardTime("soon");
    EXPECT_EQ(Data::PlayerLastGetCoinsRewardTime(), "638396640000000000");
}

TEST_F(PlayerGlobalDataTest, InstallMomentGivesTheTimeSinceInstall) {
    using std::chrono::hours;
    using std::chrono::minutes;
    // Twenty-five hours is more than a day, so a span that lost its whole days would read as one
    // hour and fail.
    const std::int64_t dayAgo =
        TickText::Now() - std::chrono::duration_cast<TickText::Span>(hours(25)).count();
    Data::playerInstallAppTime(TickText::Format(dayAgo));
    EXPECT_EQ(Data::playerInstallAppTime(), TickText::Format(dayAgo));
    EXPECT_GE(Data::playerInstallTimeForNow(), hours(25));
    // The clock runs on between the write and this read, hence a minute of slack instead of an
    // exact match.
    EXPECT_LT(Data::playerInstallTimeForNow(), hours(25) + minutes(1));

    for (const char* stored : {"", "-5", "last week"}) {
        SCOPED_TRACE(stored);
        // Written straight to the store, so that the reader alone has to cope with a bad moment:
        // no install time and a span of zero.
        Prefs::SetString("playerInstallAppTime", stored);
        EXPECT_EQ(Data::playerInstallAppTime(), std::nullopt);
        EXPECT_EQ(Data::playerInstallTimeForNow(), TickText::Span::zero());
    }
}

// A name is made on the first call, G and eight digits from 1 to 9, and stored, so the second call
// must return the same one. Longer names are cut for display only; the stored name stays whole.
TEST_F(PlayerGlobalDataTest, PlayerNameIsMadeOnceAndShownCutAtCharacters) {
    const std::string made = Data::GetPlayerName();
    ASSERT_EQ(made.size(), 9U);
    EXPECT_EQ(made[0], 'G');
    for (const char digit : made.substr(1)) {
        EXPECT_GE(digit, '1');
        EXPECT_LE(digit, '9');
    }
    EXPECT_EQ(Data::PlayerName(), made);
    EXPECT_EQ(Data::GetPlayerName(), made);

    std::string accents; // 17 two-byte letters
    for (int letter = 0; letter < 17; ++letter) {
        // One letter as its two UTF-8 bytes.
        accents += "\xc3\xa9";
    }
    // Sixteen characters are shown in full, and a longer name keeps its first 16 followed by three
    // dots. The limit counts characters, not bytes: 17 accented letters take 34 bytes, and the cut
    // keeps 16 of them, 32 bytes. Cutting at 16 bytes would leave 8 letters.
    const struct {
        std::string stored;
        std::string shown;
    } cases[] = {
        {"Sixteen_letters!", "Sixteen_letters!"},
        {"TwentyLettersLong!!!", "TwentyLettersLon..."},
        {accents, accents.substr(0, 32) + "..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Data::PlayerName(c.stored);
        EXPECT_EQ(Data::GetPlayerName(), c.shown);
        EXPECT_EQ(Data::PlayerName(), c.stored);
    }
}

// The index becomes the last part of a resource path, so text other than digits must not get
// through: path pieces, 1a and the empty text all read as 1. The one exception is -1, which is
// kept and has no resource path.
TEST_F(PlayerGlobalDataTest, HeadPictureIndexIsMinusOneOrDigitsOnly) {
    const struct {
        const char* stored;
        const char* index;
        std::optional<std::string> resource;
    } cases[] = {
        {"1", "1", "Sprite/VideoPoker/HeadPic/1"},
        {"12", "12", "Sprite/VideoPoker/HeadPic/12"},
        {"-1", "-1", std::nullopt},
        {"../../../etc/passwd", "1", "Sprite/VideoPoker/HeadPic/1"},
        {"/tmp/x", "1", "Sprite/VideoPoker/HeadPic/1"},
        {"-2", "1", "Sprite/VideoPoker/HeadPic/1"},
        {"", "1", "Sprite/VideoPoker/HeadPic/1"},
        {"1a", "1", "Sprite/VideoPoker/HeadPic/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Planted under the raw key, since the setter would refuse most of these texts.
        Prefs::SetString("playerHeadPicUseIndex", c.stored);
        store.Restart();
        EXPECT_EQ(Data::playerUseHeadPicIndex(), c.index);
        EXPECT_EQ(Data::HeadPicResourcePath(), c.resource);
    }
    Data::playerUseHeadPicIndex("3");
    // The refused text leaves the 3 stored before it.
    Data::playerUseHeadPicIndex("../3");
    EXPECT_EQ(Prefs::GetString("playerHeadPicUseIndex"), "3");
}

TEST_F(PlayerGlobalDataTest, HeadPhotoIsTheDataFolderPicture) {
    // Asked before an engine with OsServices exists, there is no data folder and so no address.
    EXPECT_EQ(Data::HeadPicPhotoAddress(), std::nullopt);
    const TempFolder dataFolder;
    TestEngine engine;
    engine->AddSystem<engine::OsServices>(engine::OsServices::Identity{"Orvanta", "0.1.0", dataFolder.path},
                                          engine::OsServices::LinkMode::Record);
    // A planted path must not steer the photo's address, which is built from the data folder and a
    // fixed file name alone.
    Prefs::SetString("playerHeadPicUseIndex", "../../elsewhere/headPic.png");
    EXPECT_EQ(Data::HeadPicPhotoAddress(), "file://" + dataFolder.path.string() + "/headPic.png");
}

// The list has places 0 to 5, so -1 and 6 are the nearest misses on each side, and both read as 2.
// The last place, 5, is accepted.
TEST_F(PlayerGlobalDataTest, StoredIndicesOutsideTheirListsReadAsTheDefault) {
    for (const int stored : {-1, 6, 1000}) {
        SCOPED_TRACE(stored);
        Prefs::SetInt("LastHandCountKey", stored);
        EXPECT_EQ(Data::UsedHandCountIndex(), 2);
    }
    Data::UsedHandCountIndex(5);
    EXPECT_EQ(Data::UsedHandCountIndex(), 5);
}

TEST_F(PlayerGlobalDataTest, LevelMapPositionWriteFlushesTheStore) {
    Data::LastPageId(3);
    // Shows that the page write alone stays pending; without this, the check after the position
    // write would prove nothing.
    ASSERT_TRUE(store->HasPendingChanges());
    Data::LevelMapLastPos(0.5F);
    EXPECT_FALSE(store->HasPendingChanges());
    EXPECT_EQ(Data::LevelMapLastPos(), 0.5F);
}

// The bet level is kept under the bingo level being played: 3 stored for level 1 does not show at
// level 2, which reads -1, and is back on returning to 1. The four per-round counters are plain
// statics, cleared together at game start.
TEST_F(PlayerGlobalDataTest, RunStateIsKeptPerBingoLevelAndReset) {
    Data::gameNowPlayLevel = 1;
    Data::lastYaZhuLevel(3);
    Data::gameNowPlayLevel = 2;
    EXPECT_EQ(Data::lastYaZhuLevel(), -1);
    Data::gameNowPlayLevel = 1;
    EXPECT_EQ(Data::lastYaZhuLevel(), 3);

    Data::getCoinForNowBureau = 900;
    Data::getXpForNowBureau = 40;
    Data::getBoxForNowBureau = 2;
    Data::getZhuanShiForNowBureau = 6;
    Data::ResetOnGameStart();
    EXPECT_EQ(Data::getCoinForNowBureau, 0);
    EXPECT_EQ(Data::getXpForNowBureau, 0);
    EXPECT_EQ(Data::getBoxForNowBureau, 0);
    EXPECT_EQ(Data::getZhuanShiForNowBureau, 0);
}

TEST_F(PlayerGlobalDataTest, PerLevelStoreKeepsOneValuePerLevelAndWritesOnlyChanges) {
    Data::gameNowPlayLevel = 1;
    EXPECT_EQ(Data::GetPlayerSaveData("LevelStore", 7), 7);
    // Reading with a fallback of 7 must not store the 7.
    EXPECT_FALSE(Prefs::HasKey("LevelStore"));

    Data::SavePlayerData("LevelStore", 9);
    Data::gameNowPlayLevel = 2;
    Data::SavePlayerData("LevelStore", 4);
    // One key holds a JSON object with the level as the property name, so writing level 2 has to
    // keep the entry of level 1.
    EXPECT_EQ(Prefs::GetString("LevelStore"), R"({"1":9,"2":4})");

    // Saving clears the pending mark, so the repeated write of 4 can be seen to leave the store
    // untouched.
    store->Save();
    Data::SavePlayerData("LevelStore", 4);
    EXPECT_FALSE(store->HasPendingChanges());

    // Valid JSON that is not an object has no levels to look up, so the fallback is returned.
    Prefs::SetString("BrokenStore", "[1,2]");
    EXPECT_EQ(Data::GetPlayerSaveData("BrokenStore", 5), 5);
}

// The list starts as a single underscore, so each id ends up between two: _ becomes _5_ and then
// _5_x_. A search for _5_ therefore cannot match 15.
TEST_F(PlayerGlobalDataTest, IdListAppendsEachValueAndAnUnderscore) {
    Data::AddID(5);
    Data::AddIDValue("x");
    EXPECT_EQ(Data::SaveIdList(), "_5_x_");
}

// Adds nothing to the fixture but groups the tests that read GameData/GameLevelData, which need a
// TestEngine pointed at a resource folder.
class PlayerGlobalDataLevelTableTest : public PlayerGlobalDataTest {};

TEST_F(PlayerGlobalDataLevelTableTest, ShippedTableHoldsBothBingoLevels) {
    TestEngine engine(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources");
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        const auto entry = Data::GetLevelDataBylevel(level);
        ASSERT_TRUE(entry.has_value());
        EXPECT_TRUE(entry->at("title").is_string());
        EXPECT_TRUE(entry->at("background").is_string());
        EXPECT_GT(entry->at("jackpot").get<int>(), 0);
        EXPECT_GT(entry->at("boundspool").get<int>(), 0);
        const auto& bets = entry->at("yazhulevel");
        ASSERT_TRUE(bets.is_array());
        ASSERT_FALSE(bets.empty());
        // Starting from 0 makes the loop demand that the first bet is positive and that each later
        // one is larger than the one before.
        int previous = 0;
        for (const auto& bet : bets) {
            EXPECT_GT(bet.get<int>(), previous);
            previous = bet.get<int>();
        }
        EXPECT_EQ(Data::GetUnlockLevel(level), 1);
        EXPECT_EQ(Data::GetPayOutTypeByLevel(level), GamePayOutType::Coin);
    }
    Data::gameNowPlayLevel = 2;
    // A level of -1 stands for the bingo level in play, set to 2 just above.
    EXPECT_EQ(Data::GetPayOutTypeByLevel(-1), GamePayOutType::Coin);
    EXPECT_EQ(Data::GetLevelDataBylevel(3), std::nullopt);
    EXPECT_EQ(Data::GetLevelDataBylevel(0), std::nullopt);
}

TEST_F(PlayerGlobalDataLevelTableTest, OutOfRangeAndWrongKindsReadSafely) {
    TempFolder resources;
    // Numbers beyond int stop at its ends: 1e30 reads as the largest int and -99999999999 as the
    // smallest. Pay type 9 is not a known kind and gives None. Entry 3 is no object and counts as
    // absent, while entry 4 is present, but its texts read as 0 and None.
    resources.Write("GameData/GameLevelData.json", R"({
        "1": {"unlocklevel": 1e30, "paytype": 9},
        "2": {"unlocklevel": -99999999999, "paytype": 1},
        "3": 5,
        "4": {"unlocklevel": "two", "paytype": "x"}
    })");
    TestEngine engine(resources.path);
    const struct {
        int level;
        bool present;
        int unlock;
        GamePayOutType pays;
    } cases[] = {
        {1, true, std::numeric_limits<int>::max(), GamePayOutType::None},
        {2, true, std::numeric_limits<int>::min(), GamePayOutType::Diamon},
        {3, false, 0, GamePayOutType::None},
        {4, true, 0, GamePayOutType::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Data::GetLevelDataBylevel(c.level).has_value(), c.present);
        EXPECT_EQ(Data::GetUnlockLevel(c.level), c.unlock);
        EXPECT_EQ(Data::GetPayOutTypeByLevel(c.level), c.pays);
    }
}

TEST_F(PlayerGlobalDataLevelTableTest, MissingOrMalformedTableGivesNoEntries) {
    // An absent content writes no file at all, which is the missing case.
    const struct {
        const char* name;
        std::optional<std::string> content;
    } cases[] = {{"missing", std::nullopt}, {"an array", "[1, 2]"}, {"unreadable", "{\"1\": "}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Comes before each case so that it does not answer from a table read for the one before.
        store.Restart();
        TempFolder resources;
        if (c.content) {
            resources.Write("GameData/GameLevelData.json", *c.content);
        }
        TestEngine engine(resources.path);
        EXPECT_EQ(Data::GetLevelDataBylevel(1), std::nullopt);
        EXPECT_EQ(Data::GetPayOutTypeByLevel(1), GamePayOutType::None);
        EXPECT_EQ(Data::GetUnlockLevel(1), 0);
    }
    store.Restart();
    // The engines of the loop are gone by now, so this asks for the table with no engine running,
    // and that too must give nothing.
    EXPECT_EQ(Data::gameLevelData(), std::nullopt);
}

// Each file, written as the level table, counts as a missing one, with a warning that names it.
TEST_F(PlayerGlobalDataLevelTableTest, LevelTableWithAnOutOfRangeNumberAbortedTheGame) {
    // Byte 27 is the last character of 1e400, and byte 7 is one past the end of the six-byte cut
    // text. The nested case is far over the limit of 512, so it must be refused before deep
    // recursion can exhaust the stack. The last text holds 4 << 20 = 4194304 spaces, and the JSON
    // around them takes it over 4 MiB.
    const struct {
        const char* name;
        std::string content;
        const char* warning;
    } cases[] = {
        {"a number beyond a double", R"({"1": {"unlocklevel": 1e400}})",
         "The bingo level table GameData/GameLevelData is not readable JSON at byte 27 (number overflow "
         "parsing '1e400'); it counts as missing"},
        {"cut short", R"({"1": )",
         "The bingo level table GameData/GameLevelData is not readable JSON at byte 7"},
        {"nested 100,000 deep", R"({"1": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "The bingo level table GameData/GameLevelData is not readable JSON (lists and objects nest deeper "
         "than 512); it counts as missing"},
        {"over 4 MiB", R"({"1": {}, "pad": ")" + std::string(4 << 20, ' ') + R"("})",
         "more than the 4 MiB a resource may hold; it is not read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.Restart();
        TempFolder resources;
        resources.Write("GameData/GameLevelData.json", c.content);
        TestEngine engine(resources.path);
        engine::testing::LogCapture log;
        EXPECT_EQ(Data::gameLevelData(), std::nullopt);
        EXPECT_EQ(Data::GetLevelDataBylevel(1), std::nullopt);
        // Searched for as a part, since the log adds more around the sentence and some cases give
        // only its beginning.
        EXPECT_NE(log.Text().find(c.warning), std::string::npos) << log.Text();
    }
}

} // namespace
