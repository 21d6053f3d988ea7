// The older tutorials, the tourist guides: the three that ship (1, a message; 3, the in-game
// steps of the older table; 4, a start tip) and, on templates of the tests' own, the other
// controllers. Each is opened for a host that records what it is told.
#include "LobbySession.h"

#include "app/data/PrefsKeys.h"
#include "app/guide/ITouristGuide.h"
#include "engine/core/Object.h"
#include "engine/store/Prefs.h"
#include "support/LogCapture.h"
#include "tutorials/HightLinghtMask.h"
#include "tutorials/TouristGuideManager.h"
#include "tutorials/tourist/VideoPukerGameMainToruiGuide.h"
#include "tutorials/tourist/VidoGameTouristGuideUICtrl.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using lobbytest::ExpectPasses;
using lobbytest::LobbySession;
using lobbytest::ResourceCopy;

constexpr const char* click = "oneshot:Sound/VideoPoker/button_click";

// A host screen that notes every call, as "start N" and "end N", and may react to an end.
class RecordingHost final : public engine::Component, public ITouristGuide {
public:
    std::vector<std::string> calls;
    // Empty unless a test sets it. EndGuide tests it first because calling an empty std::function
    // throws.
    std::function<void(int)> onEnd;

    void StartGuide(int index) override { calls.push_back("start " + std::to_string(index)); }
    // The call is noted before onEnd runs. A reaction may drive the guide on to its next report
    // from inside this one, and the list still keeps the order in which the reports began.
    void EndGuide(int index) override {
        calls.push_back("end " + std::to_string(index));
        if (onEnd) {
            onEnd(index);
        }
    }
};

// Each test starts in the lobby of a fresh session, with a host object added to the scene. Open
// hands that host to the guide manager, and the tests then compare three things: the objects under
// UIRoot, the host's list of calls and the stored table of finished guides.
class TouristGuides : public ::testing::Test {
protected:
    TouristGuides() : resources({}, {}, lobbytest::testTemplates), game(resources.path()) {
        game.EnterFromTheTermsGate();
        host = game.engine().GetScene().CreateObject("Host")->AddComponent<RecordingHost>();
    }

    engine::SceneDriver& player() { return game.player(); }
    // Guide(4, "TexBox/Yes") gives "Canvas/UIRoot/4/TexBox/Yes"; Guide(4) names the guide's root,
    // without a trailing slash.
    static std::string Guide(int number, const std::string& part = {}) {
        return "Canvas/UIRoot/" + std::to_string(number) + (part.empty() ? "" : "/" + part);
    }
    void Open(int number) {
        TouristGuideManager::ToristGuide(number, *host);
        player().Frames(1);
    }
    // Tells whether the guide's object exists, not whether it is visible: a guide that has only
    // hidden itself still counts as open.
    bool IsOpen(int number) { return player().Find(Guide(number)) != nullptr; }
    // The raw JSON text, with guide numbers as keys and 1 for done. Reading it directly shows
    // exactly which number was written, which GetTouristGuideState can't, since one entry may
    // answer for other guides.
    static std::string Stored() { return engine::Prefs::GetString("touritstGuideData"); }

    // Must stay declared before game: members are built in this order, and game's constructor
    // takes the path of this copy. In reverse, the copy also outlives the session.
    ResourceCopy resources;
    LobbySession game;
    RecordingHost* host = nullptr;
};

TEST_F(TouristGuides, AReturningPlayerHasTheInGameGuideDone) {
    // Entering the lobby has already recorded guide 3, so the tables expected in the later tests
    // contain "3":1 as well.
    EXPECT_EQ(Stored(), R"({"3":1})");
    Open(3);
    EXPECT_FALSE(IsOpen(3));
}

TEST_F(TouristGuides, TheTypedStartTipAcceptedMarksGuideFourDoneAndClosesOnce) {
    Open(4);
    ASSERT_TRUE(IsOpen(4));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 4"}));
    ExpectPasses(player().ExpectActive(Guide(4, "TexBox/Yes"), false));
    // The two waits bracket the end of the typing: the answers are still hidden at 2.4 s and shown
    // by 2.6 s.
    player().Wait(2.4);
    ExpectPasses(player().ExpectActive(Guide(4, "TexBox/Yes"), false));
    player().Wait(0.2);
    ExpectPasses(player().ExpectActive(Guide(4, "TexBox/Yes"), true));
    ExpectPasses(player().ExpectActive(Guide(4, "TexBox/No"), true));
    EXPECT_EQ(player().TextAt(Guide(4, "TexBox/Text")),
              "New at the tables? Let me walk you through your first hand of video poker.");

    // Taken as a baseline, so that only sounds made by the two presses below count.
    const std::size_t clicks = game.CountSounds(click);
    ExpectPasses(player().Click(Guide(4, "TexBox/Yes")));
    ExpectPasses(player().Click(Guide(4, "TexBox/No"))); // while it closes: not an answer
    EXPECT_EQ(game.CountSounds(click), clicks) << "this start tip answers without a sound";
    // A single end, and no "end -1", proves that the press on No during the closing was ignored.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 4", "end 4"}));
    EXPECT_EQ(Stored(), R"({"3":1,"4":1})");
    player().Wait(0.3);
    EXPECT_TRUE(IsOpen(4)) << "the tip closes behind its clip";
    player().Wait(0.3);
    EXPECT_FALSE(IsOpen(4));
    Open(4);
    EXPECT_FALSE(IsOpen(4));
}

TEST_F(TouristGuides, NoAtAStartTipMarksEveryGuideDone) {
    Open(4);
    player().Wait(2.6);
    ExpectPasses(player().Click(Guide(4, "TexBox/No")));
    // No reports -1 in place of the guide's own number.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 4", "end -1"}));
    EXPECT_EQ(Stored(), R"({"3":1,"10000":1})");
    // Guide 1 has no entry of its own in the table above; the 10000 entry makes it, too, count as
    // done, which is why it doesn't open below.
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(1), 1);
    player().Wait(0.6);
    Open(1);
    EXPECT_FALSE(IsOpen(1));
}

TEST_F(TouristGuides, TheUntypedStartTipAnswersAtOnceWithAClick) {
    Open(5);
    ExpectPasses(player().ExpectActive(Guide(5, "TexBox/Yes"), true));
    const std::size_t clicks = game.CountSounds(click);
    ExpectPasses(player().Click(Guide(5, "TexBox/No")));
    EXPECT_EQ(game.CountSounds(click), clicks + 1);
    // Template 5 reports start 4: the number comes from its start tip controller, not from the
    // number it was opened with.
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 4", "end -1"}));
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(10000), 1);
}

TEST_F(TouristGuides, TheMessageShowsOkAfterItsTextAndMarksItsOwnNumber) {
    Open(1);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 1"}));
    player().Wait(2.2);
    ExpectPasses(player().ExpectActive(Guide(1, "Ok"), false));
    player().Wait(0.2);
    ExpectPasses(player().ExpectActive(Guide(1, "Ok"), true));
    ExpectPasses(player().Click(Guide(1, "Ok")));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 1", "end 1"}));
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(1), 1);
    player().Wait(0.6);
    EXPECT_FALSE(IsOpen(1));
}

TEST_F(TouristGuides, AMessageWithoutOkStaysAndOneWithoutTextKeepsOkHidden) {
    Open(8);
    player().Wait(3);
    EXPECT_TRUE(IsOpen(8));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 8"}));
    // Guide 8 is still open here, as nothing has closed it; the two guides have separate roots, so
    // the checks don't mix.
    Open(10);
    player().Wait(3);
    ExpectPasses(player().ExpectActive(Guide(10, "Ok"), false));
}

TEST_F(TouristGuides, MissingTemplatesAndControllersOpenNothing) {
    engine::testing::LogCapture log;
    Open(2);
    EXPECT_FALSE(IsOpen(2));
    EXPECT_NE(log.Text().find("Tourist guide 2 has no template"), std::string::npos);
    Open(9);
    player().Frames(1);
    EXPECT_FALSE(IsOpen(9));
    EXPECT_NE(log.Text().find("Tourist guide 9 has no guide controller"), std::string::npos);
}

// A guide whose host has gone reports to nobody.
TEST_F(TouristGuides, AGuideOutlivingItsHostTellsNobody) {
    Open(5);
    // The host pointer must not be used after this, so the test reads the outcome from the stored
    // state. That state is under 4, the number this controller marks.
    game.engine().GetScene().Destroy(&host->Owner());
    player().Frames(1);
    ExpectPasses(player().Click(Guide(5, "TexBox/Yes")));
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(4), 1);
    player().Wait(0.6);
    EXPECT_FALSE(IsOpen(5));
}

TEST_F(TouristGuides, TheBetPanelGuideWalksThreePlacesThenMarksGuideTwo) {
    Open(6);
    // Exactly one of the three arrow and frame pairs may be active, and the overlay's hole must
    // follow the same frame. shown(1) therefore fails if pair 0 stays up or if the mask still
    // points at Frame0.
    const auto shown = [this](int place) {
        for (int i = 0; i < 3; ++i) {
            ExpectPasses(player().ExpectActive(Guide(6, "Arrow" + std::to_string(i)), i == place));
            ExpectPasses(player().ExpectActive(Guide(6, "Frame" + std::to_string(i)), i == place));
        }
        const auto* overlay = player().Find(Guide(6))->GetComponent<HightLinghtMask>();
        EXPECT_EQ(overlay->mask.Get(), player().Find(Guide(6, "Frame" + std::to_string(place))));
    };
    shown(0);
    ExpectPasses(player().ExpectActive(Guide(6, "Button"), false));
    EXPECT_TRUE(host->calls.empty()) << "this guide tells no start";
    player().Wait(1.55);
    shown(1);
    player().Wait(1.55);
    shown(2);
    ExpectPasses(player().ExpectActive(Guide(6, "Button"), true));
    // The last place stays until the button is pressed; the walk neither goes on nor starts over.
    player().Wait(3);
    shown(2);
    ExpectPasses(player().Click(Guide(6, "Button")));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"end 6"}));
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(2), 1);
    // The guide reports 6 but marks 2, so its own number stays unrecorded, which reads as -1.
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(6), -1);
    player().Frames(1);
    EXPECT_FALSE(IsOpen(6));
}

TEST_F(TouristGuides, TheArrowWalkReportsThreeToSixAndMarksGuideThree) {
    // Entering the lobby marked guide 3 as done. The stored table is emptied first and the loaded
    // one forgotten after, so that the state of 3 checked at the end comes from this walk.
    engine::Prefs::SetString("touritstGuideData", "{}");
    TouristGuideManager::ForgetTable();
    host->onEnd = [](int) {};
    Open(7);
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 7"}));
    ExpectPasses(player().ExpectActive(Guide(7, "Arrow"), false));
    player().Wait(2);
    ExpectPasses(player().ExpectText(Guide(7, "ShowText/TexBox/Text"), "Tap where the arrow points."));
    EXPECT_EQ(game.CountSounds("oneshot:Sound/Bingo/type"), 1U);

    VidoGameTouristGuideUICtrl& walk = *VidoGameTouristGuideUICtrl::instance;
    walk.ShowArrowAndButton();
    ExpectPasses(player().Click(Guide(7, "Arrow/Button")));
    player().Wait(0.6);
    // After the first press the guide is hidden but not destroyed, so walk stays valid for the
    // loop.
    ExpectPasses(player().ExpectActive(Guide(7), false));
    // Steps 4, 5 and 6 put the arrow at PosList children 1, 2 and 3, hence next - 3.
    for (int next = 4; next <= 6; ++next) {
        walk.ContiuneTouristGuide();
        player().Frames(1);
        EXPECT_EQ(player().Find(Guide(7, "Arrow"))->WorldPosition(),
                  player().Find(Guide(7, "PosList/" + std::to_string(next - 3)))->WorldPosition());
        ExpectPasses(player().ExpectActive(Guide(7, "ShowText"), false));
        ExpectPasses(player().Click(Guide(7, "Arrow/Button")));
    }
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 7", "end 3", "end 4", "end 5", "end 6"}));
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), 1);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(7), -1);
    player().Frames(1);
    EXPECT_FALSE(IsOpen(7));
}

TEST(InGameGuide, EachStepShowsItsChildOfStep) {
    struct Case {
        int step;
        int child;
    };
    // Steps 3 to 6 run Deal, Card0, Card2 and Deal again, so step 6 shares child 0 with step 3. -1
    // gives no child, while the other numbers tried, 7 and 0, fall back to child 0.
    for (const Case& c :
         {Case{3, 0}, Case{4, 1}, Case{5, 2}, Case{6, 0}, Case{-1, -1}, Case{7, 0}, Case{0, 0}}) {
        EXPECT_EQ(VideoPukerGameMainToruiGuide::ChildOfStep(c.step), c.child) << c.step;
    }
}

// The older single-hand table as the in-game guide's host: it deals at 3, holds at 4 and 5,
// draws at 6 and moves the guide on each time.
TEST_F(TouristGuides, TheInGameGuideRunsItsStepsForItsHostAndMarksItselfDone) {
    engine::Prefs::SetString("touritstGuideData", "{}");
    TouristGuideManager::ForgetTable();
    // Moves the guide on from inside its own report, so the next step is already showing when the
    // click returns. The range leaves out the closing "end 7", which has no step after it.
    host->onEnd = [](int index) {
        if (index >= 3 && index <= 6) {
            VideoPukerGameMainToruiGuide::instance->ContiuneGuide();
        }
    };
    Open(3);
    // An empty name matches none of the three children, so shows("") demands that all are hidden
    // and that the overlay has no hole target.
    const auto shows = [this](const std::string& child) {
        for (const char* name : {"Deal", "Card0", "Card2"}) {
            ExpectPasses(player().ExpectActive(Guide(3, std::string("Step/") + name), child == name));
        }
        const auto* overlay = player().Find(Guide(3))->GetComponent<HightLinghtMask>();
        EXPECT_EQ(overlay->mask.Get(),
                  child.empty() ? nullptr : player().Find(Guide(3, "Step/" + child + "/Hight")));
    };
    shows("Deal");
    ExpectPasses(player().ExpectActive(Guide(3, "People1"), true));
    ExpectPasses(player().Click(Guide(3, "Step/Deal/Button")));
    EXPECT_TRUE(host->calls.empty()) << "the first step reports after the figure's clip";
    player().Wait(0.55);
    ExpectPasses(player().ExpectActive(Guide(3, "People1"), false));
    shows("Card0");
    // From the second step on, the report comes with the press itself, so no wait is needed before
    // the next check.
    ExpectPasses(player().Click(Guide(3, "Step/Card0/Button")));
    shows("Card2");
    ExpectPasses(player().Click(Guide(3, "Step/Card2/Button")));
    shows("Deal");
    ExpectPasses(player().Click(Guide(3, "Step/Deal/Button")));
    shows("");
    ExpectPasses(player().ExpectActive(Guide(3, "People2"), true));
    EXPECT_EQ(host->calls, (std::vector<std::string>{"end 3", "end 4", "end 5", "end 6"}));
    // The closing figure stays for between 5.3 and 5.6 s; guide 3 is marked only when that time is
    // over, not at the last press.
    player().Wait(5.3);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), -1);
    player().Wait(0.3);
    EXPECT_EQ(host->calls.back(), "end 7");
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), 1);
    player().Frames(1);
    EXPECT_FALSE(IsOpen(3));
}

} // namespace
