/*
 * Checks the popups that hand out credits or gems or ask for stars: the reward popup, the
 * four-hour reward, the star prompt and the video offer. Each fixture builds a fresh session,
 * opens its popup through the screen manager or the code that owns it, and then acts by clicks and
 * waits. Balances are read as differences from a value taken just before the action, because the
 * tests do not fix the starting balance. The waits are chosen around the popups' animations, so
 * changing an animation's length means changing them too.
 */
#include "scenes/progression/ProgressionSession.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/TickText.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/os/OsServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "lobby/progression/RateChoice.h"
#include "lobby/progression/RewardManager.h"
#include "lobby/progression/ShowRewardCoinUICtrl.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/MonetisationSession.h"
#include "platform/HouseAdNetwork.h"
#include "support/ScopedWallClock.h"

#include <gtest/gtest.h>

using namespace progressiontest;
using namespace std::chrono_literals;

namespace {

constexpr const char* reward = "Canvas/UIRoot/ShowRewardCoinUI";
constexpr const char* sure = "Canvas/UIRoot/ShowRewardCoinUI/Content/Sure";
constexpr const char* stars = "Canvas/UIRoot/RateGameUI";
constexpr const char* earn = "Canvas/UIRoot/EarnChipsPopup";
constexpr const char* earnButton = "Canvas/UIRoot/EarnChipsPopup/Content/EarnButton";
constexpr const char* advert = "Canvas/UIRoot/HouseAdvert";

// Starts in the lobby, where the top bar exists. Tests that need the popup without the bar call
// LeaveTheLobby first.
class RewardPopup : public ::testing::Test {
protected:
    RewardPopup() { game.EnterFromTheTermsGate(); }
    // The frame after Close lets the page go before the bar's instance is checked. A failed ASSERT
    // leaves just this helper, not the test that called it.
    void LeaveTheLobby() {
        UIManager::instance().Close(UIType::VPMainPage, true, false);
        game.player().Frames(1);
        ASSERT_FALSE(VideoTopBarCtr::instance);
    }
    // The closure writes to the fixture's counter, so it must not run after the fixture is gone.
    engine::Callback<> CountClose() {
        return engine::Callback<>::Closure(nullptr, [this] { ++closed; });
    }
    bool SureShown() { return game.player().ExpectActive(sure, true).ok; }

    LobbySession game;
    int closed = 0;
};

TEST_F(RewardPopup, WithTheBarACreditIsPaidAtOnceAndSureWaitsForTheCountUp) {
    // The times follow from the number of flying coins: 5000 cents gives 0.6 + 5 x 0.2 + 0.5 = 2.1
    // s, and 3 cents gives 0.6 + 3 x 0.2 + 0.5 = 1.7 s.
    const struct {
        int cents;
        double sureAfter; // 0.6 s, then 0.2 s a flying coin and half a second
    } cases[] = {{5000, 2.1}, {3, 1.7}};
    for (const auto& c : cases) {
        const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
        ShowRewardCoinUICtrl::ShowRewardCoin(c.cents, CountClose());
        // Read with no frame in between, so the credit has to happen inside the call and not at
        // the end of the count-up.
        EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + c.cents) << c.cents;
        ExpectPasses(game.player().ExpectActive(std::string(reward) + "/Content/Coin", true));
        ExpectPasses(game.player().ExpectActive(std::string(reward) + "/Content/Diamon", false));
        // Samples 0.15 s on either side of the expected moment: for 5000 cents Sure must be hidden
        // at 1.95 s and shown at 2.25 s.
        game.player().Wait(c.sureAfter - 0.15);
        EXPECT_FALSE(SureShown()) << c.cents;
        game.player().Wait(0.3);
        EXPECT_TRUE(SureShown()) << c.cents;
        ExpectPasses(game.player().Click(sure));
        // The second press lands while the popup is closing. It must neither pay again nor run the
        // opener's action again, which the total of 2 after both cases confirms.
        ExpectPasses(game.player().Click(sure));
        game.player().Wait(0.4);
        EXPECT_EQ(game.player().Find(reward), nullptr);
        EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + c.cents) << "paid once";
    }
    EXPECT_EQ(closed, 2) << "the opener's action runs once per popup, after it closed";
}

// With no bar there is no count-up to wait for, so a single frame is enough for both the balance
// and the Sure button.
TEST_F(RewardPopup, WithoutTheBarACreditIsAddedAtOnceAndSureShowsAtOnce) {
    LeaveTheLobby();
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    ShowRewardCoinUICtrl::ShowRewardCoin(5000, {});
    game.player().Frames(1);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 5000);
    EXPECT_TRUE(SureShown());
}

TEST_F(RewardPopup, AGemRewardAddsGemsWithOrWithoutTheBar) {
    // The case with the bar has to come first, because LeaveTheLobby closes the page and nothing
    // in the loop opens it again.
    for (const bool withBar : {true, false}) {
        if (!withBar) {
            LeaveTheLobby();
        }
        const int gems = PlayerGlobalData::PlayerDiamonCount();
        ShowRewardCoinUICtrl::ShowRewardDiamon(10, {});
        game.player().Frames(1);
        EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems + 10);
        ExpectPasses(game.player().ExpectActive(std::string(reward) + "/Content/Diamon", true));
        ExpectPasses(game.player().ExpectActive(std::string(reward) + "/Content/Coin", false));
        game.player().Wait(0.7);
        EXPECT_TRUE(SureShown());
        if (withBar) {
            Shoot(game, "reward-popup-gems");
        }
        ExpectPasses(game.player().Click(sure));
        game.player().Wait(0.4);
    }
}

// Two frames are far too few for the count-up to end. The wait of 2.5 s after the close then shows
// that nothing left over from the popup pays a second time or takes the credit back.
TEST_F(RewardPopup, APopupClosedBeforeItsPaymentCallHasPaidAlready) {
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    ShowRewardCoinUICtrl::ShowRewardCoin(700, {});
    game.player().Frames(2);
    UIManager::instance().Close(UIType::ShowRewardCoinUI, true, false);
    game.player().Wait(2.5);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 700);
}

// The wall clock is frozen, so waiting in the game runs the manager's checks without moving the
// time they compare.
class TimedReward : public ::testing::Test {
protected:
    TimedReward() { game.EnterFromTheTermsGate(); }

    ScopedWallClock clock{*TimeHelper::Parse("2026-03-14T09:00:00")};
    LobbySession game;
};

TEST_F(TimedReward, EveryFourHoursItOpensTheRewardPopupWithTheLevelsCredit) {
    PlayerGlobalData::PlayerCurrentLevel(5);
    RewardManager::instance().Init();
    // Long enough for the manager's next check to fall inside the wait; the same length is used
    // after each clock change.
    game.player().Wait(10.2);
    EXPECT_EQ(PrefsKeys::RewardManaerLastRewardTime.Get(), TickText::FromMoment(clock.now))
        << "the first check starts the period";
    clock.Advance(4h - 1s);
    game.player().Wait(10.2);
    EXPECT_EQ(game.player().Find(reward), nullptr);
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    // This completes exactly four hours, and the popup opens. The bound is inclusive here, unlike
    // the credit bonus, which still waits at exactly two hours.
    clock.Advance(1s);
    game.player().Wait(10.2);
    ExpectPasses(game.player().ExpectActive(reward, true));
    EXPECT_EQ(TextOf(game, std::string(reward) + "/Content/GetCount"), "600");
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 600);
    // Opening the popup starts the next period from the present moment.
    EXPECT_EQ(PrefsKeys::RewardManaerLastRewardTime.Get(), TickText::FromMoment(clock.now));
}

class StarPrompt : public ::testing::Test {
protected:
    StarPrompt() { game.EnterFromTheTermsGate(); }
    void Open() {
        UIManager::instance().OpenUI(UIType::GameRateUI);
        game.player().Wait(0.6);
    }
    std::string Star(int n) { return std::string(stars) + "/Content/StartList/Star" + std::to_string(n); }
    // Links are recorded by the system service, so a test can see that the store page was asked
    // for. The list grows over the session, and callers compare its size with an earlier one.
    const std::vector<std::string>& Links() {
        return game.engine().GetSystem<engine::OsServices>()->RecordedLinks();
    }

    LobbySession game;
};

TEST_F(StarPrompt, OnlyMoreThanThreeStarsOpenTheStorePageAndEveryAnswerIsKept) {
    // The button decides before the stars do: five stars with No open nothing. With Submit the
    // border lies between three stars and four, and submitting no star at all still counts as
    // rated.
    const struct {
        const char* name;
        int starsChosen;
        const char* button;
        int state;
        bool storeOpened;
    } cases[] = {
        {"no star, submit", 0, "Submit", RateChoice::rated, false},
        {"three stars", 3, "Submit", RateChoice::rated, false},
        {"four stars", 4, "Submit", RateChoice::rated, true},
        {"five stars", 5, "Submit", RateChoice::rated, true},
        {"no", 5, "No", RateChoice::refused, false},
        {"later", 2, "Later", RateChoice::later, false},
    };
    PlayerGlobalData::PlayerCurrentLevel(7);
    for (const auto& c : cases) {
        // Clears the answer of the case before, so that a state left over from it cannot pass for
        // this one's.
        PlayerGlobalData::gameRateState(RateChoice::unanswered);
        const std::size_t links = Links().size();
        Open();
        if (c.starsChosen > 0) {
            ExpectPasses(game.player().Click(Star(c.starsChosen)));
        }
        // Stars up to the chosen one are opaque and the rest fully transparent: a choice of 3
        // gives 1, 1, 1, 0, 0. With no choice all five are transparent, so the prompt also has to
        // open without the previous case's stars.
        for (int n = 1; n <= 5; ++n) {
            const float alpha = game.player().Find(Star(n))->GetComponent<engine::Image>()->color.a;
            EXPECT_EQ(alpha, n <= c.starsChosen ? 1.0f : 0.0f) << c.name << ", star " << n;
        }
        if (c.starsChosen == 4) {
            Shoot(game, "star-prompt");
        }
        ExpectPasses(game.player().Click(std::string(stars) + "/Content/" + c.button));
        game.player().Wait(0.6);
        EXPECT_EQ(game.player().Find(stars), nullptr) << c.name;
        EXPECT_EQ(PlayerGlobalData::gameRateState(), c.state) << c.name;
        EXPECT_EQ(Links().size(), links + (c.storeOpened ? 1 : 0)) << c.name;
    }
    EXPECT_EQ(PlayerGlobalData::gameRateLastLevel(), 7);
}

// Uses the monetisation session, not the lobby's. The folder is declared first because the session
// is built on its path and must be destroyed before it; both exist by the time the constructor
// opens the popup.
class EarnPopup : public ::testing::Test {
protected:
    EarnPopup() {
        UIManager::instance().OpenUI(UIType::EarnChipsPopup);
        session->player().Frames(1);
    }
    engine::SceneDriver& player() { return session->player(); }
    bool Interactable() { return player().Find(earnButton)->GetComponent<engine::Button>()->interactable; }

    monetisation_testing::TempFolder data;
    std::unique_ptr<monetisation_testing::MonetisationSession> session =
        std::make_unique<monetisation_testing::MonetisationSession>(data.path);
};

TEST_F(EarnPopup, AWatchedVideoCreditsFiftyOnceAndTheButtonReturnsWithTheNextVideo) {
    // The rest depends on a video being loaded from the start, so the test stops here if none is.
    ASSERT_TRUE(AdsSuperManager::instance().VideoAdIsLoadOk());
    EXPECT_TRUE(Interactable()) << "a video ready at the start enables the button on the first frame";
    player().Frames(1); // the button's tint follows its flag a frame later
    Shoot(session->engine(), "earn-credits-popup");
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    ExpectPasses(player().Click(earnButton));
    player().Wait(0.1);
    ExpectPasses(player().ExpectActive(advert, true));
    // Waits out the whole rewarded video. The credit is checked before the advert is closed, which
    // ties it to the reward report and not to the close.
    player().Wait(HouseAdNetwork::instance().LengthOf(HouseAdNetwork::Kind::Rewarded) + 0.6);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 50) << "credited when the reward is reported";
    ExpectPasses(player().Click(std::string(advert) + "/Close"));
    player().Wait(0.3);
    EXPECT_FALSE(Interactable()) << "the video is spent";
    player().Wait(3);
    EXPECT_TRUE(Interactable()) << "a new video was asked for at once and the button follows it";
    // The same total again after the close and the next load: neither of them pays.
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 50);
}

TEST_F(EarnPopup, AVideoClosedEarlyPaysNothing) {
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    ExpectPasses(player().Click(earnButton));
    // One second in, the video has not reached its reward. Closing it then pays nothing, yet the
    // button must come back for another try.
    player().Wait(1);
    ExpectPasses(player().Click(std::string(advert) + "/Close"));
    player().Wait(3);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before);
    EXPECT_TRUE(Interactable());
}

TEST_F(EarnPopup, TheCloseButtonDismissesThePopup) {
    ExpectPasses(player().Click(std::string(earn) + "/Content/Close"));
    player().Frames(2);
    EXPECT_EQ(player().Find(earn), nullptr);
}

} // namespace
