/*
 * Follows the lobby's rating prompt from its conditions to its payment. Yes opens the store page
 * and leaves the prompt up; the credit comes when the game regains focus, through the reward
 * popup. No stores a refusal and cancels a payment still pending. The tests imitate the trip to
 * the store by dropping and restoring focus, and compare the balance with the one before the
 * answer.
 */
#include "scenes/progression/ProgressionSession.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/TickText.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/os/OsServices.h"
#include "lobby/progression/RateChoice.h"
#include "support/ScopedWallClock.h"

#include <gtest/gtest.h>

using namespace progressiontest;
using namespace std::chrono_literals;

namespace {

constexpr const char* prompt = "Canvas/UIRoot/RateGameUI2";
constexpr const char* reward = "Canvas/UIRoot/ShowRewardCoinUI";
constexpr const char* sure = "Canvas/UIRoot/ShowRewardCoinUI/Content/Sure";

// The constructor does not enter the lobby, unlike the other fixtures here, because the player's
// history has to be in place first.
class RatePrompt : public ::testing::Test {
protected:
    // A player with enough deals, installed more than a day ago, enters the lobby.
    void EnterAsAskedPlayer() {
        // Both values must be written before the lobby opens, since that is when the prompt is
        // decided on. The install time lies 25 hours back, an hour beyond the one day needed.
        PlayerGlobalData::PlayerNowPlayThisGameTimes(200);
        PrefsKeys::playerInstallAppTime.Set(TickText::FromMoment(clock.now - 25h));
        game.EnterFromTheTermsGate();
        game.player().Wait(0.6);
        ExpectPasses(game.player().ExpectActive(prompt, true));
    }
    // Regaining focus is the event that pays after a Yes; the half second between stands for the
    // time spent away.
    void LeaveAndComeBack() {
        ExpectPasses(game.player().SetFocus(false));
        game.player().Wait(0.5);
        ExpectPasses(game.player().SetFocus(true));
    }
    const std::vector<std::string>& Links() {
        return game.engine().GetSystem<engine::OsServices>()->RecordedLinks();
    }

    ScopedWallClock clock{*TimeHelper::Parse("2026-03-14T09:00:00")};
    LobbySession game;
};

// Pays at the first return and not at the later ones. The state is already rated after the click,
// before anything is paid, so the answer and the payment are checked apart.
TEST_F(RatePrompt, AfterYesComingBackPaysOnceHoweverOften) {
    EnterAsAskedPlayer();
    Shoot(game, "rate-prompt");
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    ExpectPasses(game.player().Click(std::string(prompt) + "/Content/Yes"));
    EXPECT_EQ(PlayerGlobalData::gameRateState(), RateChoice::rated);
    ASSERT_FALSE(Links().empty());
    EXPECT_EQ(Links().back(), *PlayerGlobalData::appMarketUrl);
    game.player().Wait(1);
    // The prompt waits for the player's return.
    ExpectPasses(game.player().ExpectActive(prompt, true));
    EXPECT_EQ(game.player().Find(reward), nullptr);

    LeaveAndComeBack();
    ExpectPasses(game.player().ExpectActive(reward, true));
    EXPECT_EQ(TextOf(game, std::string(reward) + "/Content/GetCount"), "5000");
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 5000) << "credited before any animation";
    ExpectPasses(game.player().ExpectActive(sure, false));
    // Three more returns, which also take 1.5 s together. That gives the prompt time to scale
    // away, as the check for its absence needs.
    for (int visit = 0; visit < 3; ++visit) {
        LeaveAndComeBack();
    }
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 5000);
    EXPECT_EQ(game.player().Find(prompt), nullptr) << "closed after its half-second scale";

    // With the lobby's bar the Sure button comes once the count-up of 1.5 s has run.
    game.player().Wait(1.0);
    Shoot(game, "reward-popup");
    ExpectPasses(game.player().ExpectActive(sure, true));
    // The bar catches up with a balance credited long before, so its text is compared once the
    // count-up is over.
    EXPECT_EQ(TextOf(game, Lobby("TopBar/Coin/Count")),
              VideoTopBarCtr::Format(static_cast<double>(before + 5000)));
    ExpectPasses(game.player().Click(sure));
    game.player().Wait(0.4);
    EXPECT_EQ(game.player().Find(reward), nullptr);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 5000);
}

TEST_F(RatePrompt, NoPaysNothingAndTheLobbyNeverAsksAgain) {
    EnterAsAskedPlayer();
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    ExpectPasses(game.player().Click(std::string(prompt) + "/Content/No"));
    EXPECT_EQ(PlayerGlobalData::gameRateState(), RateChoice::refused);
    // A return pays only after a Yes, so this one must bring neither popup nor credit.
    LeaveAndComeBack();
    game.player().Wait(0.6);
    EXPECT_EQ(game.player().Find(prompt), nullptr);
    EXPECT_EQ(game.player().Find(reward), nullptr);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before);
    EXPECT_TRUE(Links().empty());

    // Closes and reopens the lobby to make it decide again. The test leaves the deals and install
    // time as they were, so the stored refusal is what has to keep the prompt away.
    UIManager::instance().Close(UIType::VPMainPage, true, false);
    game.player().Frames(1);
    GameTypeMannager::instance().OpenDating(false, {});
    game.player().Wait(1);
    EXPECT_EQ(game.player().Find(prompt), nullptr);
}

// The prompt stays open after Yes, so the player can still press No. The last answer wins: the
// state turns from rated to refused, and the return that would have paid 5000 pays nothing.
TEST_F(RatePrompt, YesThenNoBeforeComingBackPaysNothing) {
    EnterAsAskedPlayer();
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    ExpectPasses(game.player().Click(std::string(prompt) + "/Content/Yes"));
    ExpectPasses(game.player().Click(std::string(prompt) + "/Content/No"));
    LeaveAndComeBack();
    game.player().Wait(0.6);
    EXPECT_EQ(PlayerGlobalData::gameRateState(), RateChoice::refused);
    EXPECT_EQ(game.player().Find(reward), nullptr);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before);
}

} // namespace
