// The video bingo line as a new player meets it, from the terms gate: the bet screen's offer and
// its three places, the guided daubs of the first round and the closing message that ends it.
#include "VideoBingoPlayer.h"

#include "engine/store/Prefs.h"
#include "scenes/GuideHole.h"
#include "tutorials/bingo/BingoGuide_3.h"

#include <gtest/gtest.h>

namespace {

using namespace video_scenes;

constexpr const char* guidePanel = "Canvas/UIRoot/BingoGuidePanel";

// The guide's steps sit side by side under Common, so Guide("Hint_1/Yes") becomes
// "Canvas/UIRoot/BingoGuidePanel/Common/Hint_1/Yes".
std::string Guide(const std::string& part) {
    return std::string(guidePanel) + "/Common/" + part;
}

class VideoBingoTutorial : public ::testing::Test {
protected:
    VideoBingoTutorial() : bingo(folder.path, ORVANTA_RESOURCE_DIR, GameSession::Player::New) {}

    engine::SceneDriver& player() { return bingo.player(); }
    bool Shows(const std::string& path) {
        // An object that does not exist yet and one that exists but is switched off both count as
        // not shown, so a wait may start before the guide has been built.
        const engine::Object* found = player().Find(path);
        return found != nullptr && found->ActiveInHierarchy();
    }
    void WaitFor(const std::string& path, double seconds) {
        bingo.WaitUntil([this, path] { return Shows(path); }, seconds);
    }
    // Compares the hole drawn in the mask with the cell's box, edge by edge, within half a unit.
    // Hint_3 must already be on the screen, because the mask is used without a null check. A
    // missing hole ends only this helper, not the calling test.
    void ExpectHoleOverCell(int cell) {
        const auto* mask = player().Find(Guide("Hint_3/Content"))->GetComponent<HightLinghtMask>();
        player().Frames(1);
        const auto hole = guidetest::DrawnHole(*mask);
        ASSERT_TRUE(hole.has_value());
        const guidetest::Box want = guidetest::BoxOf(*player().Find(CellPath(1, cell)));
        EXPECT_NEAR(hole->min.x, want.min.x, 0.5) << cell;
        EXPECT_NEAR(hole->min.y, want.min.y, 0.5) << cell;
        EXPECT_NEAR(hole->max.x, want.max.x, 0.5) << cell;
        EXPECT_NEAR(hole->max.y, want.max.y, 0.5) << cell;
    }

    // Declared before the player so that the folder exists when its path is passed on, and is
    // removed only after the player is gone.
    engine::testing::TempFolder folder;
    VideoBingoPlayer bingo;
};

// Steps 0 and 1 on the bet screen, four guided daubs in the round, and Ok storing the line and
// ending the round.
TEST_F(VideoBingoTutorial, TheFirstVideoRoundIsGuidedToItsEnd) {
    // The poker guide's offer comes up first and is answered with No before the bet screen is
    // opened.
    WaitFor("Canvas/UIRoot/VideoPokerGuidePanel/Hint_1/TexBox/No", 6);
    ExpectPasses(player().Click("Canvas/UIRoot/VideoPokerGuidePanel/Hint_1/TexBox/No"));
    player().Wait(0.5);
    bingo.OpenBetScreen();
    WaitFor(Guide("Hint_1/Yes"), 2.5);
    ExpectPasses(player().Click(Guide("Hint_1/Yes")));
    WaitFor(Guide("Hint_2/Button"), 3.2);
    ExpectPasses(player().Click(Guide("Hint_2/Button")));
    player().Wait(3);
    WaitFor("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok", 2);
    ExpectPasses(player().Click("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok"));
    WaitFor(Guide("Hint_3"), 6);
    ASSERT_NE(VideoBingoPlayer::Round(), nullptr);
    EXPECT_TRUE(VideoBingoPlayer::Round()->GuideStarted());
    EXPECT_FALSE(Shows(std::string(roundScreen) + "/GameContent/AutoSelect"))
        << "no auto-daub in the tutorial";

    const std::string arrow = Guide("Hint_3/Content/Arrow/Button");
    const int cells[] = {14, 13, 11, 10};
    for (int press = 0; press < 4; ++press) {
        const int cell = cells[press];
        // The arrow comes back over the next cell about 3 s after a press.
        bingo.WaitUntil(
            [this, &arrow, press] {
                // The step number is checked along with the arrow: on the second pass it must be
                // firstReport + 1, so an arrow still standing from the first press cannot end the
                // wait early.
                const BingoGuide_3* step = BingoGuide_3::specilIntance.Get();
                return step != nullptr && step->_nowTouristGuideIdex == BingoGuide_3::firstReport + press &&
                       Shows(arrow);
            },
            3.5);
        ExpectHoleOverCell(cell);
        // Checked on both sides of the click, so the daub can only come from this press and not
        // from an earlier one.
        EXPECT_FALSE(VideoBingoPlayer::IsDaubed(1, cell));
        ExpectPasses(player().Click(arrow));
        player().Frames(2);
        EXPECT_TRUE(VideoBingoPlayer::IsDaubed(1, cell)) << cell;
    }
    WaitFor(Guide("Hint_12"), 2.5);
    // An absent key reads as 0 as well, so this holds for a fresh folder and shows that reaching
    // the closing message has stored nothing.
    EXPECT_EQ(engine::Prefs::GetInt("VideoBingoLineKey", 0), 0) << "stored only by Ok";
    WaitFor(Guide("Hint_12/Ok"), 2.5);
    ExpectPasses(player().Click(Guide("Hint_12/Ok")));
    player().Frames(2);
    EXPECT_EQ(engine::Prefs::GetInt("VideoBingoLineKey", 0), 1);
    // The panel has to be gone from the scene; a merely hidden one would still be found.
    EXPECT_EQ(player().Find(guidePanel), nullptr);
    EXPECT_EQ(BingoTime::PlayerDataMannager::gameState, BingoTime::GameState::GameOver);
    bingo.WaitUntil([this] { return bingo.IsOpen(summary); }, 12);
}

} // namespace
