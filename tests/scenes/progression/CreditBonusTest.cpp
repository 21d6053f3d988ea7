/*
 * Drives the lobby's timed credit bonus through its real widget and checks the balance, the stored
 * collect time, the sound and the texts shown. The fixture freezes the wall clock at 09:00:00 and
 * then enters the lobby, whose first showing of the bonus stores that moment as the start of the
 * period. Tests move the clock by hand, call Refresh so that the widget notices, and compare the
 * outcome through ExpectWaiting or ExpectReady.
 */
#include "scenes/progression/ProgressionSession.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/TickText.h"
#include "engine/ui/Button.h"
#include "lobby/progression/SpecailBouns.h"
#include "support/ScopedWallClock.h"

#include <gtest/gtest.h>

using namespace progressiontest;
using namespace std::chrono_literals;

namespace {

const std::string bonus = Lobby("SpecailBouns");
const std::string collect = bonus + "/Collect";
constexpr const char* collectSound = "oneshot:Sound/VideoPoker/collet_bonus";

class CreditBonus : public ::testing::Test {
protected:
    CreditBonus() { game.EnterFromTheTermsGate(); }

    // Lets the widget's once-a-second refresh see the clock.
    void Refresh() { game.player().Wait(1.1); }
    std::string CountDown() { return TextOf(game, bonus + "/Time"); }
    // Ready needs both the button's flag and its visible label, so a pressable button without its
    // text counts as waiting.
    bool CollectReady() {
        const auto* button = game.player().Find(collect)->GetComponent<engine::Button>();
        return button->interactable && game.player().Find(collect + "/Text")->ActiveInHierarchy();
    }
    void ExpectWaiting(const std::string& countDown) {
        EXPECT_FALSE(CollectReady());
        ExpectPasses(game.player().ExpectActive(bonus + "/Time", true));
        ExpectPasses(game.player().ExpectActive(bonus + "/Idle", true));
        EXPECT_EQ(CountDown(), countDown);
    }
    void ExpectReady() {
        EXPECT_TRUE(CollectReady());
        ExpectPasses(game.player().ExpectActive(bonus + "/Time", false));
        ExpectPasses(game.player().ExpectActive(bonus + "/Idle", false));
    }
    // A missing key reads as -1, which no tick text of the test's moments equals, so the
    // comparison fails instead of dereferencing nothing.
    std::int64_t StoredCollect() { return PrefsKeys::PlayerLastGetCoinsRewardTime.Get().value_or(-1); }

    // Declared before the session so that the fixed time is in force when the lobby first reads
    // it, and outlasts the session on teardown.
    ScopedWallClock clock{*TimeHelper::Parse("2026-03-14T09:00:00")};
    LobbySession game;
};

// The bound is exclusive. After 1 s and then 1 h 59 min 58 s one second is left; one more second
// makes exactly two hours, which shows 00:00:00 and still waits. The extra millisecond is what
// turns the button ready.
TEST_F(CreditBonus, CountsDownFromTheFirstShowingAndIsReadyJustPastItsPeriod) {
    EXPECT_EQ(StoredCollect(), TickText::FromMoment(clock.now)) << "the first showing stores the present";
    ExpectWaiting("02:00:00");
    clock.Advance(1s);
    Refresh();
    ExpectWaiting("01:59:59");
    clock.Advance(1h + 59min + 58s);
    Refresh();
    ExpectWaiting("00:00:01");
    clock.Advance(1s);
    Refresh();
    ExpectWaiting("00:00:00");
    clock.Advance(1ms);
    Refresh();
    ExpectReady();
    Shoot(game, "credit-bonus-ready");
}

TEST_F(CreditBonus, ACollectCreditsOnceEvenPressedTwice) {
    clock.Advance(2h + 1s);
    Refresh();
    ExpectReady();
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    // Counted before the presses, since sounds add up over the session; three attempts to collect
    // may add one.
    const std::size_t sounds = game.CountSounds(collectSound);
    ExpectPasses(game.player().Click(collect));
    ExpectPasses(game.player().Click(collect));
    // Pressed again past the button: the handler reads the clock itself.
    game.player().Find(bonus)->GetComponent<SpecailBouns>()->OnClickCollectSpecilBoundsButtonCollectCoin();
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + PlayerGlobalData::rewardCoins);
    EXPECT_EQ(StoredCollect(), TickText::FromMoment(clock.now));
    EXPECT_EQ(game.CountSounds(collectSound), sounds + 1);
    ExpectWaiting("02:00:00");
    game.player().Wait(1.2);
    // The amount is written out here, while the balance check above uses rewardCoins, so both hold
    // only when the reward is 600.
    EXPECT_EQ(TextOf(game, Lobby("TopBar/Coin/Count")),
              VideoTopBarCtr::Format(static_cast<double>(before + 600)))
        << "the bar counts up to the balance already credited";
}

// The second round starts from the first collect, so each needs its own advance of two hours and a
// second. After round 2 the balance must be up by twice the reward.
TEST_F(CreditBonus, MovedOnPastThePeriodItCreditsOnceMore) {
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    for (int round = 1; round <= 2; ++round) {
        clock.Advance(2h + 1s);
        Refresh();
        ExpectReady();
        ExpectPasses(game.player().Click(collect));
        EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + round * PlayerGlobalData::rewardCoins);
    }
}

// Shown in this run, the collect time ages on the steady clock: setting the clock back while the
// game runs neither rewrites it nor delays the bonus.
TEST_F(CreditBonus, AClockSetBackWhilePlayingWaitsOnlyThePeriod) {
    const std::int64_t shown = StoredCollect();
    clock.SetWallClockBy(-5h);
    Refresh();
    ExpectWaiting("02:00:00");
    EXPECT_EQ(StoredCollect(), shown) << "the collect time is kept";
    // The wall clock goes from 04:00:00 to 06:00:01, still before the stored 09:00:00, so a
    // reading of the wall clock alone would keep the bonus waiting.
    clock.Advance(2h + 1s);
    Refresh();
    ExpectReady();
}

// A collect of an earlier run is read on the wall clock, and the press reads it again: a clock set
// back while the button shows ready pays nothing, and the count-down shows the longer wait.
TEST_F(CreditBonus, ReadyButtonPressedAfterTheClockWasSetBackPaysNothing) {
    PrefsKeys::PlayerLastGetCoinsRewardTime.Set(TickText::FromMoment(clock.now - 2h - 1s));
    Refresh();
    ExpectReady();
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    // No Refresh follows, so the button still looks ready when clicked. The stored time is
    // 06:59:59 and the clock now says 06:00:00: 59 min 59 s short of the start, plus the two-hour
    // period, gives 02:59:59.
    clock.SetWallClockBy(-3h);
    ExpectPasses(game.player().Click(collect));
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before);
    ExpectWaiting("02:59:59");
}

} // namespace
