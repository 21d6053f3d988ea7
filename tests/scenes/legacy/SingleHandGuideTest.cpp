// The in-game tourist guide over the older single-hand screen, for a new player: its frames sit on
// the controls they name, and its steps play one forced round from the deal to the closing figure,
// once.
#include "scenes/legacy/LegacySession.h"

#include "app/data/PrefsKeys.h"
#include "engine/store/Prefs.h"
#include "poker/legacy/screens/LegacyScreenLauncher.h"
#include "tutorials/TouristGuideManager.h"

#include <vector>

namespace {

constexpr const char* guide = "Canvas/UIRoot/3";
constexpr const char* single = "Canvas/UIRoot/SingleHand";

// Starts as a new player, the case in which the guide comes up by itself. Half a second passes
// before a test begins, so the guide is already on screen.
class SingleHandGuideTest : public ::testing::Test {
protected:
    SingleHandGuideTest()
        : game(data.path, ORVANTA_RESOURCE_DIR, engine::testing::GameSession::Player::New, false,
               "Scenes/Legacy/SingleHand") {
        engine::Random::Default().Seed(1);
        VideoPukerDataMannager::nowSpinPukerSpeedlevel = 2;
        player().Wait(0.5);
    }

    engine::SceneDriver& player() { return game.player(); }
    VideoPukerGameMainUICtrl& Screen() { return *VideoPukerGameMainUICtrl::instance; }
    PukerListCtrl& MainRow() { return *Screen().lineCtrls.front(); }
    std::string Step(const std::string& part) { return std::string(guide) + "/Step/" + part; }
    bool Shown(const std::string& path) {
        const engine::Object* object = player().Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // Presses the button inside the guide's own step, not the control beneath it, so the guide has
    // to pass the action on to the game.
    void Press(const std::string& step) { EXPECT_TRUE(player().Click(Step(step + "/Button")).ok) << step; }

    // The frame of a step covers the control it points at, centred on it.
    void ExpectFrames(const std::string& step, const engine::Object& control) {
        // The frame is looked up without asking whether it is shown, so steps that haven't come up
        // yet can be measured too. Its centre may be off by 2 units at most, and it must be at
        // least as wide and high as the control.
        const engine::Object* frame = player().Find(Step(step + "/Hight"));
        ASSERT_NE(frame, nullptr);
        EXPECT_NEAR(frame->WorldPosition().x, control.WorldPosition().x, 2) << step;
        EXPECT_NEAR(frame->WorldPosition().y, control.WorldPosition().y, 2) << step;
        EXPECT_GE(frame->Rect()->sizeDelta.x, control.Rect()->sizeDelta.x) << step;
        EXPECT_GE(frame->Rect()->sizeDelta.y, control.Rect()->sizeDelta.y) << step;
    }

    // The folder must be declared before the session: members are built in this order, and the
    // session's initializer uses the folder's path. Destruction runs the other way, so the session
    // is gone before its folder.
    engine::testing::TempFolder data;
    engine::testing::GameSession game;
};

TEST_F(SingleHandGuideTest, TheFramesSitOnTheDealButtonAndTheCardsTheyName) {
    ASSERT_TRUE(Shown(guide));
    ExpectFrames("Deal", *player().Find(std::string(single) + "/Bottom/Deal"));
    ExpectFrames("Card0", MainRow().Item(0)->Owner());
    ExpectFrames("Card2", MainRow().Item(2)->Owner());
}

// Walks through the steps in the order Deal, Card0, Card2, Deal. After each press the next step
// must be showing before it is pressed in turn.
TEST_F(SingleHandGuideTest, GuideThreePlaysItsRoundOnceFromTheDealToTheClosingFigure) {
    ASSERT_TRUE(Shown(guide));
    EXPECT_TRUE(Shown(Step("Deal")));
    const std::int64_t start = PlayerGlobalData::PlayerDollarCount();

    Press("Deal");
    player().Wait(2.5);
    // The expected cards come from the screen's own constants, so the test follows a change of the
    // forced hands. The balance check further down still needs a final hand that pays exactly the
    // stake.
    const std::vector<int> dealt(VideoPukerGameMainUICtrl::GuideDealHand.begin(),
                                 VideoPukerGameMainUICtrl::GuideDealHand.end());
    EXPECT_EQ(MainRow().GetPukerNumbers(), dealt);
    EXPECT_EQ(Screen().Phase(), VideoPukerGameMainUICtrl::RoundPhase::Dealt);
    ASSERT_TRUE(Shown(Step("Card0")));

    Press("Card0");
    EXPECT_TRUE(MainRow().Item(0)->selected());
    ASSERT_TRUE(Shown(Step("Card2")));
    Press("Card2");
    EXPECT_TRUE(MainRow().Item(2)->selected());
    ASSERT_TRUE(Shown(Step("Deal")));

    Press("Deal");
    // Two cards are held, so three turn: 0.3 + 3 x 0.3 = 1.2 s. The closing figure is looked for
    // at 1.5 s and again at 2.5 s, on either side of its 2 s delay.
    player().Wait(1.5);
    const std::vector<int> drawn(VideoPukerGameMainUICtrl::GuideDrawHand.begin(),
                                 VideoPukerGameMainUICtrl::GuideDrawHand.end());
    EXPECT_EQ(MainRow().GetPukerNumbers(), drawn);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), start) << "the pair of Aces pays the stake back";
    EXPECT_FALSE(Shown(std::string(guide) + "/People2"));
    player().Wait(1);
    EXPECT_TRUE(Shown(std::string(guide) + "/People2")) << "the closing figure, 2 s after the draw";
    // The state is -1 while the closing figure is still up and turns to 1 once the guide has gone.
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), -1);
    player().Wait(6);
    EXPECT_EQ(player().Find(guide), nullptr);
    EXPECT_EQ(TouristGuideManager::GetTouristGuideState(3), 1);
    // Looks in the stored preferences as well, because the state in memory alone would not outlast
    // the session.
    EXPECT_NE(engine::Prefs::GetString("touritstGuideData").find("\"3\":1"), std::string::npos);

    // Back to the lobby and into the screen again: the guide is done.
    EXPECT_TRUE(player().Click(std::string(single) + "/Header/BackButton").ok);
    player().Wait(1.5);
    ASSERT_EQ(player().Find(single), nullptr);
    ASSERT_TRUE(LegacyScreenLauncher::OpenScreen("SingleHand", 2, 1));
    // The same half second the fixture allows for the first opening, in which the guide did
    // appear, so its absence now isn't a matter of looking too early.
    player().Wait(0.5);
    EXPECT_NE(player().Find(single), nullptr);
    EXPECT_EQ(player().Find(guide), nullptr);
}

} // namespace
