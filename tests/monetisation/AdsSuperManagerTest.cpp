/*
 * Plays adverts through AdsSuperManager in a running game and checks what the caller is told, what
 * the scene shows and what the ad network was asked. The fixture starts with consent given, and
 * its callbacks append words to one list, so the order and the number of answers are both visible.
 * Player steps and waits move the game's time on between checks. The consent tests build their own
 * sessions, because they need a refusal, an error or a second run on the same data folder.
 */
#include "monetisation/AdsSuperManager.h"
#include "app/data/PlayerGlobalData.h"
#include "monetisation/MonetisationSession.h"
#include "monetisation/ads/AdmobController.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace monetisation_testing;

constexpr const char* mask = "Canvas/UIRoot/AdsSuperManager/Mask";
constexpr const char* advert = "Canvas/UIRoot/HouseAdvert";

// Members are built in the order they stand: the folder first, since the session opens on it, and
// the session before the references to the facade and the network, so the game is already running
// when they are taken.
class Adverts : public ::testing::Test {
protected:
    TempFolder data;
    std::unique_ptr<MonetisationSession> session = std::make_unique<MonetisationSession>(data.path);
    AdsSuperManager& facade = AdsSuperManager::instance();
    HouseAdNetwork& network = HouseAdNetwork::instance();
    std::vector<std::string> events;

    engine::SceneDriver& player() { return session->player(); }
    engine::Callback<> Note(std::string what) {
        return engine::Callback<>::Closure(nullptr, [this, what] { events.push_back(what); });
    }
    engine::Callback<bool> NoteVideo() {
        // The bool is the outcome of the video: true when the reward was earned, false in every
        // other case tested here.
        return engine::Callback<bool>::Closure(
            nullptr, [this](bool earned) { events.push_back(earned ? "earned" : "forfeit"); });
    }
    bool MaskUp() { return player().ExpectActive(mask, true).ok; }
};

TEST_F(Adverts, AFilledInterstitialPlaysOverTheMaskOnItsTimings) {
    ASSERT_TRUE(facade.canShowAds()) << "consent given, the first interstitial has loaded";
    facade.ShowInterAd(Note("will"), Note("end"));
    // The first callback runs inside the call and the mask goes up with it, while the advert
    // itself is not in the scene until time has passed.
    EXPECT_EQ(events, std::vector<std::string>{"will"});
    EXPECT_TRUE(MaskUp());
    EXPECT_EQ(player().Find(advert), nullptr);
    player().Wait(0.1);
    ExpectPasses(player().ExpectActive(advert, true));
    // An interstitial cannot be closed until its full length has run.
    ExpectPasses(player().ExpectActive(std::string(advert) + "/Close", false));
    player().Wait(network.LengthOf(HouseAdNetwork::Kind::Interstitial));
    ExpectPasses(player().ExpectActive(std::string(advert) + "/Close", true));
    ExpectPasses(player().Click(std::string(advert) + "/Close"));
    // Closing the advert does not end the sequence yet: the mask stays and "end" is held back for
    // a short delay, which is over within 0.12 s.
    EXPECT_EQ(events.size(), 1U);
    EXPECT_TRUE(MaskUp());
    player().Wait(0.12);
    EXPECT_EQ(events, (std::vector<std::string>{"will", "end"}));
    ExpectPasses(player().ExpectActive(mask, false));
    EXPECT_TRUE(AdmobController::instance().instersInLoading) << "the next one is on its way";
}

TEST_F(Adverts, NoFillFallsThroughAtOnceWithOneLoad) {
    // The interstitial loaded at the start has to be used up first, or the later calls would
    // simply show it.
    facade.ShowInterAd(Note("will"), Note("end"));
    player().Wait(network.LengthOf(HouseAdNetwork::Kind::Interstitial) + 0.2);
    ExpectPasses(player().Click(std::string(advert) + "/Close"));
    // Turned off before time moves on, so the load that follows the close comes back empty.
    network.fill = false;
    player().Wait(1);
    ASSERT_FALSE(facade.canShowAds());
    events.clear();
    // Counts the load requests in the network's record of calls. The count before and after the
    // two attempts is compared, as earlier loads are in the record too.
    const auto loads = [&] {
        return std::count_if(network.Calls().begin(), network.Calls().end(),
                             [](const std::string& c) { return c.starts_with("Load interstitial"); });
    };
    const auto before = loads();
    facade.ShowInterAd(Note("will"), Note("end"));
    facade.ShowInterAd(Note("will"), Note("end"));
    // With nothing to show, both callbacks run inside each call, so the caller's flow continues
    // without a wait.
    EXPECT_EQ(events, (std::vector<std::string>{"will", "end", "will", "end"}));
    ExpectPasses(player().ExpectActive(mask, false));
    // The first attempt asks for a new load, and the second finds that one under way and adds
    // none.
    EXPECT_EQ(loads(), before + 1);
}

TEST_F(Adverts, AfterAPurchaseNoneShows) {
    // Set after the session has started and an advert could already be loaded, so the purchase
    // must win over an advert that is ready.
    PlayerGlobalData::playerBuyRemoveAd(true);
    EXPECT_FALSE(facade.canShowAds());
    facade.ShowInterAd(Note("will"), Note("end"));
    // The caller still gets both answers, and at once; otherwise whatever it does after an advert
    // would never happen for a paying player.
    EXPECT_EQ(events, (std::vector<std::string>{"will", "end"}));
    player().Wait(0.2);
    EXPECT_EQ(player().Find(advert), nullptr);
}

TEST_F(Adverts, AnInterstitialFailingToOpenCountsAsClosed) {
    network.failNextShow = true;
    facade.ShowInterAd(Note("will"), Note("end"));
    player().Wait(0.3);
    // A failed show must still reach "end" and take the mask down, or the game would stay covered.
    EXPECT_EQ(events, (std::vector<std::string>{"will", "end"}));
    ExpectPasses(player().ExpectActive(mask, false));
}

TEST_F(Adverts, TheWatchdogEndsACloseThatNeverComes) {
    // In scripted mode the network does not close the advert by itself, so only the watchdog can
    // finish the sequence. It has to act after 5 s and before 11 s.
    network.SetMode(StandInMode::Scripted);
    facade.ShowInterAd(Note("will"), Note("end"));
    player().Wait(5);
    EXPECT_EQ(events, std::vector<std::string>{"will"});
    player().Wait(6);
    EXPECT_EQ(events, (std::vector<std::string>{"will", "end"}));
    ExpectPasses(player().ExpectActive(mask, false));
}

TEST_F(Adverts, ARewardedVideoWatchedToTheEndEarnsOnceAndClosedEarlyForfeits) {
    // Gives the rewarded video time to load.
    player().Wait(1);
    ASSERT_TRUE(facade.VideoAdIsLoadOk());
    facade.PlayVideoAD(NoteVideo());
    player().Wait(0.1);
    // Unlike an interstitial, a video can be closed from the start, at the price of the reward.
    ExpectPasses(player().ExpectActive(std::string(advert) + "/Close", true));
    player().Wait(network.LengthOf(HouseAdNetwork::Kind::Rewarded) + 0.6);
    // The reward is reported once the length has run, before the player closes the video. The
    // close further down must not add a second answer.
    EXPECT_EQ(events, std::vector<std::string>{"earned"});
    ExpectPasses(player().Click(std::string(advert) + "/Close"));
    player().Wait(0.6);
    EXPECT_EQ(events, std::vector<std::string>{"earned"});

    // A played video is used up, and another one is there only after an explicit load.
    EXPECT_FALSE(facade.VideoAdIsLoadOk());
    facade.LoadVideoAD({});
    player().Wait(1);
    ASSERT_TRUE(facade.VideoAdIsLoadOk());
    facade.PlayVideoAD(NoteVideo());
    // One second is short of the full length, so this close forfeits.
    player().Wait(1);
    ExpectPasses(player().Click(std::string(advert) + "/Close"));
    player().Wait(0.6);
    EXPECT_EQ(events, (std::vector<std::string>{"earned", "forfeit"}));
}

TEST_F(Adverts, PlayingWithoutAVideoReportsFalse) {
    player().Wait(1);
    // This play only uses up the loaded video, and its empty callback keeps the list clear. The
    // next play then finds none and must still answer, with false, or its caller would wait for
    // good.
    facade.PlayVideoAD({});
    player().Wait(0.1);
    ExpectPasses(player().Click(std::string(advert) + "/Close"));
    facade.PlayVideoAD(NoteVideo());
    player().Wait(0.6);
    EXPECT_EQ(events, std::vector<std::string>{"forfeit"});
}

TEST(AdvertConsent, WithoutConsentNothingLoads) {
    TempFolder data;
    MonetisationSession session(data.path, false);
    session.player().Wait(2);
    // The refusal is stored as 2.
    EXPECT_EQ(PrefsKeys::HouseAdsConsent.Get(), 2);
    EXPECT_FALSE(AdsSuperManager::instance().canShowAds());
    // The whole record is searched, since a load or a start of the network at any moment of the
    // session would break the refusal.
    for (const std::string& call : HouseAdNetwork::instance().Calls()) {
        EXPECT_FALSE(call.starts_with("Load ")) << call;
        EXPECT_NE(call, "Initialize");
    }
}

TEST(AdvertConsent, TheFormOpensOnceAfterTheTermsAndTheAnswerIsKept) {
    TempFolder data;
    {
        // The inner block ends this game before the second one opens on the same folder, so the
        // second has only the saved answer to go by.
        GameSession game(data.path, ORVANTA_RESOURCE_DIR, GameSession::Player::Returning, true);
        game.player().Wait(2);
        EXPECT_EQ(game.player().Find("Canvas/UIRoot/ConsentForm"), nullptr) << "not before the terms";
        ExpectPasses(game.player().Click("Canvas/UIRoot/WelcomeUI/Content/Accept"));
        game.player().Wait(0.7);
        ExpectPasses(game.player().ExpectActive("Canvas/UIRoot/ConsentForm", true));
        game.player().Wait(3);
        ExpectPasses(game.player().Click("Canvas/UIRoot/ConsentForm/Content/Allow"));
        game.player().Wait(1);
        EXPECT_TRUE(AdsSuperManager::instance().canShowAds());
    }
    GameSession again(data.path, ORVANTA_RESOURCE_DIR, GameSession::Player::Returning, true);
    again.player().Wait(3);
    // The saved consent is enough for adverts to load again without asking.
    EXPECT_EQ(again.player().Find("Canvas/UIRoot/ConsentForm"), nullptr);
    EXPECT_TRUE(AdsSuperManager::instance().canShowAds());
}

TEST(AdvertConsent, AConsentErrorStopsEveryAdvertForTheRun) {
    TempFolder data;
    { MonetisationSession first(data.path); }
    // The session before this line accepted the terms and allowed adverts in the same folder, so
    // the error has to outweigh a consent that is already saved.
    engine::testing::LogCapture log;
    GameSession game(data.path, ORVANTA_RESOURCE_DIR, GameSession::Player::Returning, true);
    // Raised before the controller asks, on the frame the game starts.
    HouseAdNetwork::instance().consentUpdateError = HouseAdNetwork::Error{7, "offline"};
    game.player().Wait(3);
    EXPECT_NE(log.Text().find("EU:offline Code: 7"), std::string::npos);
    EXPECT_FALSE(AdsSuperManager::instance().canShowAds());
    for (const std::string& call : HouseAdNetwork::instance().Calls()) {
        EXPECT_FALSE(call.starts_with("Load ")) << call;
    }
}

// What waits for the consent (the tutorial's offer) runs once the form is answered, and also when
// the consent platform fails, so that a failure never holds it back for the run.
TEST(AdvertConsent, WhatWaitsForTheConsentRunsOnceItIsAnsweredOrFails) {
    struct Case {
        const char* what;
        std::optional<HouseAdNetwork::Error> updateError;
        std::optional<HouseAdNetwork::Error> formError;
    };
    const Case cases[] = {
        {"answered", std::nullopt, std::nullopt},
        {"update error", HouseAdNetwork::Error{7, "offline"}, std::nullopt},
        {"form error", std::nullopt, HouseAdNetwork::Error{8, "no form"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder data;
        GameSession game(data.path, ORVANTA_RESOURCE_DIR, GameSession::Player::Returning, true);
        // Both errors are set before the first frame, ahead of the controller's request.
        HouseAdNetwork::instance().consentUpdateError = c.updateError;
        HouseAdNetwork::instance().consentFormError = c.formError;
        game.player().Frames(1);
        int ran = 0;
        AdmobController::instance().AfterConsent(engine::Callback<>::Closure(nullptr, [&ran] { ++ran; }));
        game.player().Wait(1);
        // The two failing cases never get an answer from the player, so their waiting callback has
        // to run by itself within the second above.
        const bool asked = !c.updateError && !c.formError;
        if (asked) {
            EXPECT_EQ(ran, 0) << "before the terms and the answer";
            ExpectPasses(game.player().Click("Canvas/UIRoot/WelcomeUI/Content/Accept"));
            game.player().Wait(3);
            EXPECT_EQ(ran, 0) << "while the form is up";
            // A refusal releases the callback as well: it waits for an answer, not for a
            // permission.
            ExpectPasses(game.player().Click("Canvas/UIRoot/ConsentForm/Content/Refuse"));
            game.player().Wait(0.2);
        }
        EXPECT_EQ(ran, 1);
        // Once the consent is settled the callback runs inside the call, so the count is 2 without
        // another frame.
        AdmobController::instance().AfterConsent(engine::Callback<>::Closure(nullptr, [&ran] { ++ran; }));
        EXPECT_EQ(ran, 2) << "at once once gathered";
    }
}

} // namespace
