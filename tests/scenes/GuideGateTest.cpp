// The tutorial gate and dispatcher: which lines may run, what a step request opens, and what
// happens when the panel's template or a step is missing.
#include "LobbySession.h"

#include "app/guide/GuideManager.h"
#include "app/guide/ITouristGuide.h"
#include "app/screens/GamePalyType.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/startup/AppConst.h"
#include "engine/core/Object.h"
#include "engine/store/Prefs.h"
#include "support/LogCapture.h"
#include "tutorials/bingo/BingoGuidePanel.h"
#include "tutorials/videopoker/VPGuide_1.h"
#include "tutorials/videopoker/VideoPokerGuidePanel.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using lobbytest::LobbySession;
using lobbytest::ResourceCopy;

constexpr const char* panel = "Canvas/UIRoot/VideoPokerGuidePanel";
// The families that have a tutorial line of their own. Both bingo types share one panel, while
// video poker has another.
constexpr std::array lineTypes{GamePalyType::VideoPokers, GamePalyType::SpecialBingo,
                               GamePalyType::VideoBingo};
constexpr std::array otherTypes{GamePalyType::None, GamePalyType::MultiSpritePukers,
                                GamePalyType::MultiPukers};

// Records each report from a guide step, in order, as text such as "start 0" or "end -1". Being a
// component as well, it lives on a scene object and can be destroyed while a step still refers to
// it.
class NotingHost final : public engine::Component, public ITouristGuide {
public:
    std::vector<std::string> calls;
    void StartGuide(int index) override { calls.push_back("start " + std::to_string(index)); }
    void EndGuide(int index) override { calls.push_back("end " + std::to_string(index)); }
};

// Starts a lobby session for each test with a recording host in its scene. The stored flags and
// the test switch are what the tests vary to open or shut the gate.
class GuideGate : public ::testing::Test {
protected:
    explicit GuideGate(const std::filesystem::path& resources = ORVANTA_RESOURCE_DIR)
        : game(resources, false) {
        game.player().Frames(1);
        host = game.engine().GetScene().CreateObject("Host")->AddComponent<NotingHost>();
    }
    // The switch is static and outlives the fixture, so it is put back here even when a test stops
    // early. Otherwise the next test would start with the bingo lines open.
    ~GuideGate() override { AppConst::TestGuide = false; }

    static GuideManager& Gate() { return GuideManager::instance(); }
    // Writes the flag under the family's name plus "LineKey", for example VideoPokersLineKey,
    // going past the gate so that values it would not write itself can be stored.
    static void StoreFlag(GamePalyType type, int value) {
        engine::Prefs::SetInt(std::string(GamePalyTypeName(type)) + "LineKey", value);
    }
    bool PanelOpen() { return game.player().Find(panel) != nullptr; }

    LobbySession game;
    // Owned by its scene object, so it dangles once a test destroys that object.
    NotingHost* host = nullptr;
};

// A stored 0 is an unfinished line and 1 a finished one. Other values, such as 2 or -1, also leave
// the line open but log a warning.
TEST_F(GuideGate, OnlyTheIntegerOneEndsALine) {
    struct Case {
        int stored;
        bool over;
        bool warned;
    };
    for (const Case& c :
         {Case{0, false, false}, Case{1, true, false}, Case{2, false, true}, Case{-1, false, true}}) {
        for (GamePalyType type : lineTypes) {
            StoreFlag(type, c.stored);
            // A new capture for each case, so a warning from an earlier value can't be taken for
            // this one's.
            engine::testing::LogCapture log;
            EXPECT_EQ(Gate().GetGuideLineOver(type), c.over) << c.stored;
            EXPECT_EQ(Gate().CheckCanGuide(type, -1), !c.over) << c.stored;
            EXPECT_EQ(log.Text().find("warning") != std::string::npos, c.warned) << c.stored;
        }
    }
}

TEST_F(GuideGate, TheTestSwitchReopensOnlyTheBingoLines) {
    for (GamePalyType type : lineTypes) {
        StoreFlag(type, 1);
    }
    // All three flags say finished, so a line that now passes the gate does so through the switch
    // alone.
    AppConst::TestGuide = true;
    EXPECT_FALSE(Gate().CheckCanGuide(GamePalyType::VideoPokers, -1));
    EXPECT_TRUE(Gate().CheckCanGuide(GamePalyType::SpecialBingo, -1));
    EXPECT_TRUE(Gate().CheckCanGuide(GamePalyType::VideoBingo, 3));
    AppConst::TestGuide = false;
    EXPECT_FALSE(Gate().CheckCanGuide(GamePalyType::SpecialBingo, -1));
}

// The gate and the dispatcher decide separately. With the switch on, the gate lets these families
// through, yet the dispatcher has no panel for them and the host hears nothing.
TEST_F(GuideGate, FamiliesWithoutALineOpenNothingEvenWithTheGateOpen) {
    AppConst::TestGuide = true;
    for (GamePalyType type : otherTypes) {
        EXPECT_TRUE(Gate().CheckCanGuide(type, 0)) << GamePalyTypeName(type);
        Gate().TryOpenGuide(type, *host, 0);
        game.player().Frames(1);
        EXPECT_FALSE(PanelOpen()) << GamePalyTypeName(type);
        EXPECT_TRUE(host->calls.empty());
    }
}

TEST_F(GuideGate, AStepRequestOpensThePanelAndReportsToItsHost) {
    Gate().TryOpenGuide(GamePalyType::VideoPokers, *host, 0);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 0"}));
    EXPECT_EQ(VideoPokerGuidePanel::instance()->GetCurrentTouristGuide(), host);
    // The flag is set behind the open panel's back, so the next request is refused by the gate and
    // the host keeps its single "start 0".
    StoreFlag(GamePalyType::VideoPokers, 1);
    Gate().TryOpenGuide(GamePalyType::VideoPokers, *host, 1);
    EXPECT_EQ(host->calls.size(), 1U) << "a line over asks for nothing";
}

// Step 0 asked for by every family over the stored flags and the test switch: the line's own
// panel opens exactly when the gate is open for a family with a line.
TEST_F(GuideGate, TheGateOverFlagsAndTheTestSwitchForEveryFamily) {
    // Six families, three flag values and both switch states make 36 rounds.
    const std::array families{GamePalyType::None,         GamePalyType::MultiSpritePukers,
                              GamePalyType::VideoPokers,  GamePalyType::MultiPukers,
                              GamePalyType::SpecialBingo, GamePalyType::VideoBingo};
    // Gives the path of the panel a family should open, or an empty string for a family without a
    // line.
    const auto panelOf = [](GamePalyType type) -> std::string {
        if (type == GamePalyType::VideoPokers) {
            return panel;
        }
        const bool bingo = type == GamePalyType::SpecialBingo || type == GamePalyType::VideoBingo;
        return bingo ? "Canvas/UIRoot/BingoGuidePanel" : "";
    };
    for (const bool testGuide : {false, true}) {
        for (const int flag : {0, 1, 2}) {
            for (GamePalyType type : families) {
                AppConst::TestGuide = testGuide;
                StoreFlag(type, flag);
                // Emptied each round so that the host's list must equal exactly one "start 0" or
                // nothing.
                host->calls.clear();
                Gate().TryOpenGuide(type, *host, 0);
                game.player().Frames(1);
                const std::string wanted = panelOf(type);
                // The gate is open unless the flag is 1, and the switch overrides that for all but
                // video poker. With the switch on and flag 1, SpecialBingo opens and VideoPokers
                // doesn't. Flag 2 opens both with or without the switch.
                const bool open =
                    !wanted.empty() && ((testGuide && type != GamePalyType::VideoPokers) || flag != 1);
                const std::string label = std::string(GamePalyTypeName(type)) + " flag " +
                                          std::to_string(flag) + (testGuide ? " test" : "");
                EXPECT_EQ(!wanted.empty() && game.player().Find(wanted) != nullptr, open) << label;
                EXPECT_EQ(host->calls,
                          open ? std::vector<std::string>{"start 0"} : std::vector<std::string>{})
                    << label;
                // Both panels are closed after each round, since one left open would be found by
                // the next round, and the two bingo families look for the same one.
                UIManager::instance().Close(UIType::VideoPokerGuidePanel, true, false);
                UIManager::instance().Close(UIType::BingoGuidePanel, true, false);
                game.player().Frames(1);
            }
        }
    }
}

TEST_F(GuideGate, EndingTheVideoPokerLineClosesItsPanelAndOpensNone) {
    // Called first with no panel open: the flag must still be stored, without a panel being
    // created on the way.
    Gate().SetGuideLineOver(GamePalyType::VideoPokers);
    game.player().Frames(1);
    EXPECT_FALSE(PanelOpen()) << "no panel is opened just to be closed";
    EXPECT_EQ(engine::Prefs::GetInt("VideoPokersLineKey"), 1);

    StoreFlag(GamePalyType::VideoPokers, 0);
    Gate().TryOpenGuide(GamePalyType::VideoPokers, *host, 0);
    ASSERT_TRUE(PanelOpen());
    Gate().SetGuideLineOver(GamePalyType::VideoPokers);
    game.player().Frames(1);
    EXPECT_FALSE(PanelOpen());
    // The static instance must be cleared along with the panel, or later callers would reach a
    // destroyed object.
    EXPECT_EQ(VideoPokerGuidePanel::instance(), nullptr);
}

// Unlike the video poker line, whose end also closes its panel, these only store their flag, and
// each line's flag is separate.
TEST_F(GuideGate, EndingABingoLineChangesOnlyItsFlag) {
    for (GamePalyType type : {GamePalyType::SpecialBingo, GamePalyType::VideoBingo}) {
        Gate().SetGuideLineOver(type);
        EXPECT_TRUE(Gate().GetGuideLineOver(type));
    }
    EXPECT_FALSE(Gate().GetGuideLineOver(GamePalyType::VideoPokers));
    EXPECT_FALSE(PanelOpen());
}

TEST_F(GuideGate, AStepThePanelLacksOpensNothing) {
    engine::testing::LogCapture log;
    // Step indexes count from 0 and the panel's children from 1, so index 7 looks for Hint_8.
    Gate().TryOpenGuide(GamePalyType::VideoPokers, *host, 7);
    game.player().Frames(1);
    EXPECT_FALSE(PanelOpen());
    EXPECT_NE(log.Text().find("has no step Hint_8"), std::string::npos);
    // An open panel stays for the step it shows.
    Gate().TryOpenGuide(GamePalyType::VideoPokers, *host, 0);
    Gate().TryOpenGuide(GamePalyType::VideoPokers, *host, 9);
    game.player().Frames(1);
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 0"}));
}

TEST_F(GuideGate, AStepAnswersOncePerShowing) {
    Gate().TryOpenGuide(GamePalyType::VideoPokers, *host, 0);
    // The component is kept across both showings, because asking for the step again reuses the
    // same panel and the same Hint_1.
    auto* offer = game.player().Find(std::string(panel) + "/Hint_1")->GetComponent<VPGuide_1>();
    offer->OnClickYse();
    // Only the first answer counts. Yes reports "end 0", and the two calls after it are dropped.
    offer->OnClickNo();
    offer->OnClickYse();
    EXPECT_EQ(host->calls, (std::vector<std::string>{"start 0", "end 0"}));
    // Answering a step only tells the host. The line stays open until something marks it over, and
    // this host doesn't.
    EXPECT_FALSE(Gate().GetGuideLineOver(GamePalyType::VideoPokers));
    Gate().TryOpenGuide(GamePalyType::VideoPokers, *host, 0);
    offer->OnClickNo();
    EXPECT_EQ(host->calls.back(), "end -1") << "a new showing answers again";
}

// A template's text is cleared when first shown and typed out 0.3 s later over 1.4 s.
TEST_F(GuideGate, ATemplateTextTypesOnceWhenFirstShown) {
    const std::string text = std::string(panel) + "/Hint_3/People1/TexBox/Text";
    const std::string typeSound = "oneshot:Sound/VideoPoker/type";
    // Index 2 shows Hint_3, the step whose text is read here.
    Gate().TryOpenGuide(GamePalyType::VideoPokers, *host, 2);
    lobbytest::ExpectPasses(game.player().ExpectText(text, ""));
    // Stops at 0.25 s, just short of the 0.3 s delay, so neither text nor sound may have begun.
    game.player().Wait(0.25);
    lobbytest::ExpectPasses(game.player().ExpectText(text, ""));
    EXPECT_EQ(game.CountSounds(typeSound), 0U);
    // Now 1 s after showing, so typing has run 0.7 s of its 1.4 s and about half the text should
    // be out.
    game.player().Wait(0.75);
    EXPECT_EQ(game.CountSounds(typeSound), 1U);
    const std::string partial = game.player().TextAt(text).value_or("");
    const std::string whole = "This is the table. Press DEAL to get your five cards.";
    EXPECT_FALSE(partial.empty());
    EXPECT_LT(partial.size(), whole.size());
    EXPECT_EQ(whole.rfind(partial, 0), 0U) << "a growing prefix";
    // Brings the total to 1.8 s, past the 1.7 s at which typing ends.
    game.player().Wait(0.8);
    lobbytest::ExpectPasses(game.player().ExpectText(text, whole));
    // Shown again, the step keeps its text.
    Gate().TryOpenGuide(GamePalyType::VideoPokers, *host, 2);
    // Long enough to pass the 0.3 s delay, so a second run would show as a shortened text and a
    // second type sound.
    game.player().Wait(0.5);
    lobbytest::ExpectPasses(game.player().ExpectText(text, whole));
    EXPECT_EQ(game.CountSounds(typeSound), 1U);
}

// A step whose host has gone hides; the panel then shows nothing and takes no press.
TEST_F(GuideGate, AStepWhoseHostIsDestroyedHides) {
    Gate().TryOpenGuide(GamePalyType::VideoPokers, *host, 0);
    // From here the fixture's host pointer is dangling and must not be used again.
    game.engine().GetScene().Destroy(&host->Owner());
    game.player().Frames(2);
    EXPECT_TRUE(PanelOpen());
    lobbytest::ExpectPasses(game.player().ExpectActive(std::string(panel) + "/Hint_1", false));
    // Leaves time for anything the step had scheduled before its host went. The Yes button must
    // still be inactive afterwards.
    game.player().Wait(3);
    lobbytest::ExpectPasses(game.player().ExpectActive(std::string(panel) + "/Hint_1/TexBox/Yes", false));
}

// A panel template that is missing, or that lacks its panel, opens nothing and stays closed.
TEST(GuideGateTemplates, AMissingOrBrokenPanelOpensNothing) {
    const std::string template_ = "Prefabs/Guide/VideoPokerGuidePanel.prefab";
    for (const bool broken : {false, true}) {
        const char* logged = broken ? "has no VideoPokerGuidePanel" : "is missing";
        const auto resources =
            broken
                ? std::make_unique<ResourceCopy>(std::initializer_list<std::pair<std::string, std::string>>{
                      {template_, lobbytest::StandInScreen("VideoPokerGuidePanel")}})
                : std::make_unique<ResourceCopy>(std::initializer_list<std::pair<std::string, std::string>>{},
                                                 std::initializer_list<std::string>{template_});
        // Built after the resource copy and so destroyed before it, which keeps the files in place
        // for as long as the session runs.
        LobbySession game(resources->path(), false);
        game.player().Frames(1);
        auto* host = game.engine().GetScene().CreateObject("Host")->AddComponent<NotingHost>();
        engine::testing::LogCapture log;
        GuideManager::instance().TryOpenGuide(GamePalyType::VideoPokers, *host, 0);
        game.player().Frames(1);
        EXPECT_EQ(game.player().Find(panel), nullptr) << logged;
        EXPECT_TRUE(host->calls.empty());
        EXPECT_NE(log.Text().find(logged), std::string::npos) << log.Text();
        // Ending the line must work with no panel to close, and the flag must still be stored.
        GuideManager::instance().SetGuideLineOver(GamePalyType::VideoPokers);
        EXPECT_TRUE(GuideManager::instance().GetGuideLineOver(GamePalyType::VideoPokers));
    }
}

} // namespace
