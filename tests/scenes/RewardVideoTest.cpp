/*
 * Steps a lobby session frame by frame and checks when a rewarded video pays, how often, and what
 * the screen shows meanwhile. The RewardedVideo tests begin by waiting for a ready watch button,
 * while RewardReport plays the button or the popup up to the frame of the reward report and hands
 * over there. Payments are judged against a balance read before the click, so the starting credits
 * do not matter. Tests that play both reward sources let one session end before the next is built,
 * because the network and screen managers are single instances. The remaining tests time video
 * requests, a row of dots and two popups on the same stepped clock.
 */
#include "app/data/PlayerGlobalData.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/core/Scene.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "lobby/VideoTopBarCtr.h"
#include "lobby/progression/EarnChipPopUpUICtrl.h"
#include "lobby/progression/GapHintUI.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/MonetisationSession.h"
#include "monetisation/ads/PointController.h"
#include "monetisation/ads/RestAdsUICtrl.h"
#include "monetisation/ads/RewardVideoBtn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace monetisation_testing;

// The flying coins appear as direct children of this object, beside the button, so it is the one
// to search for them. The button below it is the part that is shown and hidden.
constexpr const char* watch = "Canvas/UIRoot/VideoPokerTypeSelect/WatchVideo";
constexpr const char* watchButton = "Canvas/UIRoot/VideoPokerTypeSelect/WatchVideo/Button";
constexpr const char* advert = "Canvas/UIRoot/HouseAdvert";

// The lobby of a player who allowed adverts; the house network fills every load.
class RewardedVideo : public ::testing::Test {
protected:
    // Declared before the session, so the session is destroyed first and its folder outlives it.
    TempFolder data;
    MonetisationSession session{data.path};
    HouseAdNetwork& network = HouseAdNetwork::instance();

    engine::SceneDriver& player() { return session.player(); }

    // Waits half a second longer than the button's ready check, so at least one check falls inside
    // the wait whatever point of its cycle the button is at. The load is asserted before the
    // button, which tells a video that never loaded from a button that failed to notice it.
    void WaitForTheButton() {
        player().Wait(RewardVideoBtn::readyCheckSeconds + 0.5);
        ASSERT_TRUE(AdsSuperManager::instance().VideoAdIsLoadOk());
        ExpectPasses(player().ExpectActive(watchButton, true));
    }

    // Steps `seconds` and counts the coin copies that flew beside the button.
    int CountFlyingCoins(double seconds) {
        // Handles rather than pointers or a per-frame total: a coin stays for many frames and must
        // count once, and coins need not all be alive at the same time.
        std::vector<engine::HandleId> seen;
        for (double waited = 0; waited < seconds; waited += engine::SceneDriver::frameTime) {
            // Looking after every single frame catches a coin even if it is gone again shortly
            // after.
            player().Frames(1);
            const engine::Object* host = player().Find(watch);
            // The frame still uses up its share of the time, so the loop ends even when the lobby
            // is not there.
            if (host == nullptr) {
                continue;
            }
            for (const auto& child : host->Children()) {
                // A coin already marked for destruction can still be listed among the children, so
                // it is passed over unless an earlier frame has counted it.
                if (child->Name() == "Icon" && !child->IsDestroyPending() &&
                    std::find(seen.begin(), seen.end(), child->Handle()) == seen.end()) {
                    seen.push_back(child->Handle());
                }
            }
        }
        return static_cast<int>(seen.size());
    }
};

// Follows one full cycle: the button hides on the click, the advert shows within two frames, the
// credit arrives at the video's end, the coins fly after the close, and the button returns with
// another video.
TEST_F(RewardedVideo, WatchedToTheEndPaysOneCreditAndTheButtonReturnsWithTheNextVideo) {
    WaitForTheButton();
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    ExpectPasses(player().Click(watchButton));
    ExpectPasses(player().ExpectActive(watchButton, false));
    player().Frames(2);
    ExpectPasses(player().ExpectActive(advert, true));

    // The network rewards at the video's end; the facade and the button add their short waits.
    player().Wait(network.LengthOf(HouseAdNetwork::Kind::Rewarded) + 0.75);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + RewardVideoBtn::rewardCredits);
    ExpectPasses(player().Click(std::string(advert) + "/Close"));
    EXPECT_EQ(CountFlyingCoins(2.0), RewardVideoBtn::flyingCoins);
    // The balance is read again after the coins have flown, since the animation must only show the
    // payment and not make a second one.
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + RewardVideoBtn::rewardCredits);
    ExpectPasses(player().ExpectText("Canvas/UIRoot/VideoPokerTypeSelect/TopBar/Coin/Count",
                                     VideoTopBarCtr::Format(static_cast<double>(before + 100))));

    // A new video is asked for at once and the button comes back with it.
    player().Wait(RewardVideoBtn::readyCheckSeconds + 0.5);
    ExpectPasses(player().ExpectActive(watchButton, true));
}

// Closing after one second comes before the video's end, so no reward may follow. The second half
// shows that the early close left nothing behind that would block or double the next payment.
TEST_F(RewardedVideo, ClosedEarlyPaysNothingAndTheButtonReturnsAndPaysNextTime) {
    WaitForTheButton();
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    ExpectPasses(player().Click(watchButton));
    player().Wait(1);
    ExpectPasses(player().Click(std::string(advert) + "/Close"));
    // Gives a late payment time to arrive before the balance is compared.
    player().Wait(1);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before);

    WaitForTheButton();
    ExpectPasses(player().Click(watchButton));
    player().Wait(network.LengthOf(HouseAdNetwork::Kind::Rewarded) + 0.75);
    ExpectPasses(player().Click(std::string(advert) + "/Close"));
    player().Wait(1);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + RewardVideoBtn::rewardCredits);
}

TEST_F(RewardedVideo, AVideoFailingToShowPaysNothingAndTheButtonRunsAgain) {
    WaitForTheButton();
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    // Set only once the video has loaded, so the load succeeds and just the showing fails.
    network.failNextShow = true;
    ExpectPasses(player().Click(watchButton));
    player().Wait(1);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before);
    auto* button = session.Find<RewardVideoBtn>();
    ASSERT_NE(button, nullptr);
    // A button left paused would stop checking for videos and never come back. The wait that
    // follows proves it by seeing the button active again.
    EXPECT_FALSE(button->pauseUpdateBtn);
    WaitForTheButton();
}

// The two places a rewarded video pays from: the lobby's watch button and the earn-credits popup.
struct RewardSource {
    // Used in the failure messages to tell which source broke.
    const char* name;
    // Selects the whole path: what is opened first, which button is clicked, and which screen is
    // left.
    bool popup;
    std::int64_t credits;
    double countUpFrom; // seconds from the network's reward report to the top bar's count-up
    float countUpSeconds;
};

const RewardSource rewardSources[] = {
    {"watch button", false, RewardVideoBtn::rewardCredits, 0.7, RewardVideoBtn::countUpSeconds},
    {"earn popup", true, EarnChipPopUpUICtrl::rewardCents, 0.6, EarnChipPopUpUICtrl::countUpSeconds},
};

// Two frames of slack on each side of a timed change, because time advances in whole frames and a
// change may land a frame early or late.
constexpr double margin = 2 * engine::SceneDriver::frameTime;
constexpr const char* earnPopup = "Canvas/UIRoot/EarnChipsPopup";
constexpr const char* topBarCoins = "Canvas/UIRoot/VideoPokerTypeSelect/TopBar/Coin/Count";

// A lobby with a rewarded video ready for `source`, played to the frame the network reports
// its reward.
class RewardReport {
public:
    // Keeps a reference to the source, which must outlive this object; the entries of
    // rewardSources do. The session member is already built when this body runs, so the popup
    // opens over a running lobby.
    explicit RewardReport(const RewardSource& source) : source(source) {
        if (source.popup) {
            UIManager::instance().OpenUI(UIType::EarnChipsPopup);
        }
        player().Wait(RewardVideoBtn::readyCheckSeconds + 0.5);
        EXPECT_TRUE(AdsSuperManager::instance().VideoAdIsLoadOk());
        // Read before the click, so everything paid for this video shows up as a difference from
        // it.
        before = PlayerGlobalData::PlayerDollarCount();
        ExpectPasses(
            player().Click(source.popup ? std::string(earnPopup) + "/Content/EarnButton" : watchButton));
        // The list is fetched once and polled each frame, so it has to be the network's live list.
        // Reports of an earlier session must be gone from it, or the loop would stop at once.
        const auto& calls = HouseAdNetwork::instance().Calls();
        // The limit of 1200 frames turns a reward that never comes into a failed count below
        // instead of an endless loop.
        for (int frame = 0; frame < 1200 && std::ranges::count(calls, "Rewarded") == 0; ++frame) {
            player().Frames(1);
        }
        EXPECT_EQ(std::ranges::count(calls, "Rewarded"), 1) << source.name;
    }

    engine::SceneDriver& player() { return session.player(); }

    // Members are built in this order, so the folder exists before the session starts in it and is
    // still there when the session ends.
    const RewardSource& source;
    TempFolder data;
    MonetisationSession session{data.path};
    std::int64_t before = 0;
};

// A player who closes the video and leaves at once must still be paid, once.
TEST(RewardedVideoLeft, AWatchedVideoIsPaidWhenItsScreenIsLeftRightAfterTheReward) {
    for (const RewardSource& source : rewardSources) {
        SCOPED_TRACE(source.name);
        RewardReport report(source);
        ExpectPasses(report.player().Click(std::string(advert) + "/Close"));
        // The popup is left by its own close button, the lobby by entering a game. Either way the
        // object that asked for the video goes away.
        if (source.popup) {
            ExpectPasses(report.player().Click(std::string(earnPopup) + "/Content/Close"));
        } else {
            ExpectPasses(report.player().Click(
                "Canvas/UIRoot/VideoPokerTypeSelect/Content/GameSelect/Viewport/Content/Page1/Tile1"));
        }
        report.player().Frames(2);
        // Without this the test could pass while the screen was still there to make the payment
        // itself.
        ASSERT_EQ(report.player().Find(source.popup ? earnPopup : watch), nullptr) << "the screen is gone";
        // Three seconds is well past the 0.7 and 0.6 second delays, so a second payment made by a
        // delayed step would show in the balance.
        report.player().Wait(3);
        EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), report.before + source.credits);
    }
}

// The credit is made when the reward is reported; the top bar keeps showing the old balance
// until its count-up starts, and counts up to the new one in its usual time.
TEST(RewardedVideoLeft, TheTopBarShowsTheOldBalanceUntilItsCountUp) {
    for (const RewardSource& source : rewardSources) {
        SCOPED_TRACE(source.name);
        RewardReport report(source);
        EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), report.before + source.credits)
            << "credited at once";
        // Taken on the very frame of the report, as the zero point for all the times below.
        const double reported = engine::Time::Now();
        const std::string oldBalance = VideoTopBarCtr::Format(static_cast<double>(report.before));
        const std::string newBalance =
            VideoTopBarCtr::Format(static_cast<double>(report.before + source.credits));
        // Waits for what is left until a moment counted from the report, so rounding to whole
        // frames does not add up over the three checks.
        const auto waitUntil = [&](double seconds) {
            report.player().Wait(reported + seconds - engine::Time::Now());
        };
        // For the watch button the three looks fall two frames before 0.7 seconds, halfway through
        // the count-up, and two frames after its end. Halfway, the text must be neither the old
        // nor the new balance, which rules out a jump from one to the other.
        waitUntil(source.countUpFrom - margin);
        ExpectPasses(report.player().ExpectText(topBarCoins, oldBalance));
        waitUntil(source.countUpFrom + source.countUpSeconds / 2);
        const std::string counting = report.player().TextAt(topBarCoins).value_or("");
        EXPECT_NE(counting, oldBalance);
        EXPECT_NE(counting, newBalance);
        waitUntil(source.countUpFrom + source.countUpSeconds + margin);
        ExpectPasses(report.player().ExpectText(topBarCoins, newBalance));
        EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), report.before + source.credits) << "credited once";
    }
}

// Without consent no video ever loads: the button stays hidden and asks for one on its first
// frame, then every 60 seconds.
TEST(RewardedVideoCadence, WithoutAVideoTheButtonStaysHiddenAndAsksEverySixtySeconds) {
    TempFolder data;
    MonetisationSession session(data.path, false);
    auto* button = session.Find<RewardVideoBtn>();
    ASSERT_NE(button, nullptr);
    // The session has run for a while; this counts from a fresh request mark.
    button->loadAdsTimer = RewardVideoBtn::loadRequestSeconds;
    std::vector<double> requests;
    double last = button->loadAdsTimer;
    // 130 seconds take in the requests at 0, 60 and 120 and end well before one at 180.
    for (double now = 0; now < 130; now += engine::SceneDriver::frameTime) {
        session.player().Frames(1);
        // The timer runs upwards and falls back when a request is made, so a drop between two
        // frames marks a request.
        if (button->loadAdsTimer < last) {
            requests.push_back(now);
        }
        last = button->loadAdsTimer;
        // Checked on every frame, so even a short flash of the button fails the test.
        ASSERT_FALSE(session.player().ExpectActive(watchButton, true).ok) << now;
    }
    ASSERT_EQ(requests.size(), 3U);
    // Later requests get a wider tolerance, since each interval can end up to a frame late and the
    // lateness adds up.
    EXPECT_NEAR(requests[0], 0, 0.02);
    EXPECT_NEAR(requests[1], 60, 0.05);
    EXPECT_NEAR(requests[2], 120, 0.05);
}

// A row of dots of the tests' own, built in the lobby.
class Dots : public ::testing::Test {
protected:
    TempFolder data;
    MonetisationSession session{data.path, false};
    PointController* row = nullptr;
    engine::Object* noAds = nullptr;

    // Fills in the dots, the flag and the optional object before InitPlay, so the row starts with
    // everything in place. The scene owns what is created here; the fixture only keeps plain
    // pointers to it.
    void Build(bool fiveSChange, bool withNoAds) {
        engine::Scene& scene = session.engine().GetScene();
        engine::Object* host = scene.CreateObject("Dots", UIManager::UIRoot());
        row = host->AddComponent<PointController>();
        for (int dot = 0; dot < 3; ++dot) {
            engine::Object* image = scene.CreateObject("Dot" + std::to_string(dot), host);
            row->ImageSource.emplace_back(image->AddComponent<engine::Image>());
        }
        if (withNoAds) {
            noAds = scene.CreateObject("NoAds", UIManager::UIRoot());
            noAds->SetActive(false);
            row->noAds = engine::Ref<engine::Object>(noAds);
        }
        row->fiveSChange = fiveSChange;
        row->InitPlay();
    }

    // Looks at each dot's own active flag, so the result does not depend on whether the row itself
    // is hidden.
    int Lit() const {
        int lit = 0;
        for (const auto& dot : row->ImageSource) {
            lit += dot->Owner().ActiveSelf() ? 1 : 0;
        }
        return lit;
    }

    // The dots lit at the middle of each of the next `seconds` seconds.
    std::vector<int> LitEachSecond(int seconds) {
        std::vector<int> lit;
        // The half second moves the looks away from the whole seconds at which dots change. They
        // fall at 1.5, 2.5, 3.5 seconds and so on after Build, giving 1, 2 and 3 dots and then 0
        // at 4.5.
        session.player().Wait(0.5);
        for (int second = 0; second < seconds; ++second) {
            session.player().Wait(1);
            lit.push_back(Lit());
        }
        return lit;
    }
};

TEST_F(Dots, TheRowFillsOneDotASecondAndClearsAfterTheLast) {
    const struct {
        bool fiveSChange;
        bool withNoAds;
        std::vector<int> lit;
        bool noAdsShown;
    } cases[] = {
        {false, false, {1, 2, 3, 0, 1, 2, 3}, false},
        {false, true, {1, 2, 3, 0, 1, 2, 3}, false},
        // Without the object to show, the row stops changing at the fifth second.
        {true, false, {1, 2, 3, 0, 0, 0, 0}, false},
    };
    // All cases share one session, so each must remove its row and object before the next is
    // built.
    for (const auto& c : cases) {
        Build(c.fiveSChange, c.withNoAds);
        EXPECT_EQ(Lit(), 0);
        EXPECT_EQ(LitEachSecond(7), c.lit) << c.fiveSChange << c.withNoAds;
        EXPECT_EQ(noAds != nullptr && noAds->ActiveSelf(), c.noAdsShown);
        session.engine().GetScene().Destroy(&row->Owner());
        if (noAds != nullptr) {
            session.engine().GetScene().Destroy(noAds);
            // Build sets this pointer only when asked for the object, so an old value would point
            // to a destroyed one in a later case.
            noAds = nullptr;
        }
        // Destruction is deferred, so a frame is played to carry it out before the next row
        // appears.
        session.player().Frames(1);
    }
}

TEST_F(Dots, TheNoAdvertObjectReplacesTheRowAtTheFifthSecond) {
    Build(true, true);
    // The last of these looks is at 4.5 seconds, just before the change. One more second leads to
    // 5.5, just after it.
    EXPECT_EQ(LitEachSecond(4), (std::vector<int>{1, 2, 3, 0}));
    EXPECT_FALSE(noAds->ActiveSelf());
    session.player().Wait(1);
    EXPECT_TRUE(noAds->ActiveSelf());
    EXPECT_FALSE(row->Owner().ActiveSelf());
}

// The two self-ending popups that nothing in play opens.
TEST(SelfEndingPopups, EachTellsItsEndOnceInOrderAndGoes) {
    TempFolder data;
    MonetisationSession session(data.path, false);
    std::vector<std::string> heard;
    // The text is copied into the closure because it is called long after this helper has
    // returned, while the list is shared by reference so that all callbacks write into one order.
    const auto note = [&](std::string what) {
        return engine::Callback<>::Closure(nullptr, [&heard, what] { heard.push_back(what); });
    };
    GapHintUI::ShowRestAdsUICtrl(note("will end"), note("ended"));
    ExpectPasses(session.player().ExpectActive("Canvas/UIRoot/GapHintUI", true));
    // The popup lasts between 1.5 and 2 seconds: nothing may be heard at the first look, and both
    // calls must have come, in order, by the second.
    session.player().Wait(1.5);
    EXPECT_TRUE(heard.empty());
    session.player().Wait(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"will end", "ended"}));
    EXPECT_EQ(session.player().Find("Canvas/UIRoot/GapHintUI"), nullptr);

    // Without callbacks it still goes, and it opens again afterwards.
    GapHintUI::ShowRestAdsUICtrl({}, {});
    session.player().Wait(2);
    EXPECT_EQ(session.player().Find("Canvas/UIRoot/GapHintUI"), nullptr);
    GapHintUI::ShowRestAdsUICtrl({}, note("again"));
    ExpectPasses(session.player().ExpectActive("Canvas/UIRoot/GapHintUI", true));
    session.player().Wait(2);
    EXPECT_EQ(heard.back(), "again");

    RestAdsUICtrl::ShowRestAdsUICtrl(note("rest ended"));
    ExpectPasses(session.player().ExpectActive("Canvas/UIRoot/RestUI", true));
    auto* rest = session.Find<RestAdsUICtrl>();
    ASSERT_NE(rest, nullptr);
    // An end reported early, as a clip event would, ends it once.
    rest->OnAnimEnd();
    // Long enough for the popup's own end to come round as well, which must not call back a second
    // time.
    session.player().Wait(2);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "rest ended"), 1);
    EXPECT_EQ(session.player().Find("Canvas/UIRoot/RestUI"), nullptr);
}

} // namespace
