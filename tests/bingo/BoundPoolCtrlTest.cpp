// The stand-alone bonus-pool panel on a panel of the test's own: its slots, pool text and
// one-hour countdown over the per-level store, on a clock the test moves.
#include "bingo/pool/BoundPoolCtrl.h"
#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "bingo/data/BingoDataConfig.h"
#include "engine/json/Json.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"
#include "support/ScopedWallClock.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using BingoTime::BingoDataConfig;
using namespace std::chrono_literals;

namespace {

// Members are built from top to bottom, so the fixed clock stands before the engine and the store,
// and the constructor body sets the level once all of them exist. The raw pointers name objects
// that live in the scene; each Open sets them anew, so a panel from an earlier Open must not be
// used after it.
class BoundPool : public ::testing::Test {
protected:
    BoundPool() { PlayerGlobalData::gameNowPlayLevel = 2; }

    // The panel with its three children, shown for its first frame.
    BoundPoolCtrl& Open() {
        engine::Scene& scene = engine.scene();
        // A panel from an earlier Open goes first, with a frame run before the next is built, so a
        // test that loops over cases starts each one without the old panel.
        if (panelRoot != nullptr) {
            scene.Destroy(panelRoot);
            engine.Frame();
        }
        engine::Object* root = scene.CreateObject("BoundPool");
        panelRoot = root;
        engine::Object* content = scene.CreateObject("Content", root);
        engine::Object* list = scene.CreateObject("DiamondList", content);
        // Covers looks up the grey cover of a cell by the child name Hue, so the name must be the
        // same in both places.
        for (int slot = 0; slot < BoundPoolCtrl::slotCount; ++slot) {
            engine::Object* cell = scene.CreateObject("Slot" + std::to_string(slot), list);
            scene.CreateObject("Hue", cell);
        }
        time = scene.CreateObject("TimeText", content)->AddComponent<engine::Text>();
        coins = scene.CreateObject("BoundCoin", content)->AddComponent<engine::Text>();
        slots = list;
        // The panel component goes on last, when the children that show its state are already
        // there; the frame then lets it fill them before a test reads them.
        BoundPoolCtrl* panel = root->AddComponent<BoundPoolCtrl>();
        engine.Frame();
        return *panel;
    }

    // Which slots show their grey cover.
    std::string Covers() const {
        // One letter per cell in child order: x for a visible cover, o for a lit slot, so two
        // diamonds of five read ooxxx.
        std::string covers;
        for (std::size_t slot = 0; slot < slots->ChildCount(); ++slot) {
            covers += slots->Child(slot)->Find("Hue")->ActiveSelf() ? 'x' : 'o';
        }
        return covers;
    }

    static void StoreWindow(std::int64_t ticks) {
        BingoDataConfig::PlayerGetFirstGetGameDiamonTime(TickText::Format(ticks));
    }

    ScopedWallClock clock{TimeHelper::Moment(TimeHelper::Ticks(638'000'000'000'000'000))};
    engine::testing::TestEngine engine;
    ScopedPrefsStore store;
    engine::Object* panelRoot = nullptr;
    engine::Object* slots = nullptr;
    engine::Text* time = nullptr;
    engine::Text* coins = nullptr;
};

TEST_F(BoundPool, WithNothingStoredItShowsAnEmptyPoolAndNeverCountsDown) {
    BoundPoolCtrl& panel = Open();
    EXPECT_EQ(coins->text, "0.00");
    EXPECT_EQ(time->text, "00:00:00");
    EXPECT_EQ(Covers(), "xxxxx");
    clock.Advance(5s);
    for (int frame = 0; frame < 120; ++frame) {
        engine.Frame();
    }
    EXPECT_FALSE(panel.IsShowBunsTime());
    EXPECT_EQ(time->text, "00:00:00");
    EXPECT_EQ(BoundPoolCtrl::instance.Get(), &panel);
}

TEST_F(BoundPool, AnOpenWindowCountsDownAndLightsItsDiamonds) {
    BingoDataConfig::PlayerGameCoinForDiamon(12500);
    BingoDataConfig::playerGameDiamonCount(2);
    // Started 30 minutes ago: 3600 - 1800 leaves 1800 seconds, shown as 00:30:00.
    StoreWindow(TickText::Now() - std::chrono::duration_cast<TimeHelper::Ticks>(30min).count());
    BoundPoolCtrl& panel = Open();
    EXPECT_TRUE(panel.IsShowBunsTime());
    EXPECT_EQ(time->text, "00:30:00");
    EXPECT_EQ(coins->text, "12,500");
    EXPECT_EQ(Covers(), "ooxxx");
    clock.Advance(61s);
    for (int frame = 0; frame < 70; ++frame) {
        engine.Frame();
    }
    // 1800 - 61 = 1739 seconds, which is 28 minutes and 59 seconds.
    EXPECT_EQ(time->text, "00:28:59");
    // The window runs out: the pool is reset.
    clock.Advance(29min);
    // 29 minutes are 1740 seconds, one more than the 1739 left, so the window is just over when
    // these frames run.
    for (int frame = 0; frame < 70; ++frame) {
        engine.Frame();
    }
    EXPECT_FALSE(panel.IsShowBunsTime());
    EXPECT_EQ(time->text, "00:00:00");
    EXPECT_EQ(Covers(), "xxxxx");
    EXPECT_EQ(BingoDataConfig::playerGameDiamonCount(), 0);
}

TEST_F(BoundPool, WindowTimesOutsideTheHourAreHeldToIt) {
    // The age is how long ago the window began; a negative one puts its start in the future. The
    // last row leaves 3600 - 3599 = 1 second and still counts as running.
    const struct {
        std::chrono::seconds age;
        const char* shown;
        bool running;
    } cases[] = {
        {-2h, "01:00:00", true},      // ahead of the clock: never more than the window
        {1h + 1s, "00:00:00", false}, // older than the window: reset when first shown
        {59min + 59s, "00:00:01", true},
    };
    for (const auto& c : cases) {
        // An emptied store has a fresh player, who plays speed bingo again.
        engine::Prefs::DeleteAll();
        PlayerGlobalData::gameNowPlayLevel = 2;
        BingoDataConfig::playerGameDiamonCount(1);
        StoreWindow(TickText::Now() - std::chrono::duration_cast<TimeHelper::Ticks>(c.age).count());
        BoundPoolCtrl& panel = Open();
        EXPECT_EQ(time->text, c.shown) << c.age.count();
        EXPECT_EQ(panel.IsShowBunsTime(), c.running) << c.age.count();
    }
    EXPECT_EQ(BoundPoolCtrl::SecondsLeft(0, 0), BoundPoolCtrl::windowSeconds);
    // Part seconds are cut off, not rounded: rounding 3599.9 would give 01:00:00.
    EXPECT_EQ(BoundPoolCtrl::SpanText(3599.9), "00:59:59");
}

TEST_F(BoundPool, ACountOutsideOneToFiveLightsNoSlot) {
    // Six lights nothing rather than all five: a count past the slots is not cut down to the
    // nearest valid one.
    const struct {
        int count;
        const char* covers;
    } cases[] = {{0, "xxxxx"}, {1, "oxxxx"}, {5, "ooooo"}, {6, "xxxxx"}, {-3, "xxxxx"}};
    for (const auto& c : cases) {
        engine::Prefs::DeleteAll();
        PlayerGlobalData::gameNowPlayLevel = 2;
        BingoDataConfig::playerGameDiamonCount(c.count);
        // A capture for each case, so a line logged for one count cannot satisfy the check for the
        // next.
        engine::testing::LogCapture log;
        BoundPoolCtrl& panel = Open();
        EXPECT_EQ(Covers(), c.covers) << c.count;
        panel.ShowNowDiamon();
        EXPECT_EQ(Covers(), c.covers) << c.count;
        EXPECT_EQ(log.Text().find("no slot is lit") != std::string::npos, c.count < 1 || c.count > 5)
            << c.count;
    }
}

TEST_F(BoundPool, TheFirstDiamondStartsTheCountdownFromTheStoredWindow) {
    BoundPoolCtrl& panel = Open();
    panel.AddDiamonCount(1, true);
    EXPECT_EQ(Covers(), "oxxxx");
    EXPECT_FALSE(panel.IsShowBunsTime()); // no window stored: nothing to count down
    StoreWindow(TickText::Now());
    // Back to zero, so the next diamond is again the first one and starts the countdown from the
    // window stored just above.
    panel.AddDiamonCount(-1, false);
    panel.AddDiamonCount(1, true);
    EXPECT_TRUE(panel.IsShowBunsTime());
    EXPECT_EQ(time->text, "01:00:00");
    panel.AddDiamonCount(1, true);
    EXPECT_EQ(Covers(), "ooxxx");
    panel.ResetBunsDiamonData();
    EXPECT_EQ(Covers(), "xxxxx");
    EXPECT_FALSE(panel.IsShowBunsTime());
    EXPECT_EQ(BingoDataConfig::playerGameDiamonCount(), 0);
}

} // namespace
