// Bad input around the older poker screens: each gives a log line and leaves a safe state.
#include "scenes/LobbySession.h"
#include "scenes/legacy/LegacySession.h"

#include "poker/legacy/screens/LegacyScreenLauncher.h"
#include "poker/table/GamePanel.h"
#include "support/LogCapture.h"

namespace {

// Starts on the single-hand screen, the base session's default scene, which the test has to leave
// before it can show that nothing opens.
class LegacyBadInput : public LegacySession {};

// Level 10 has no configuration entry, so no screen can pay its rounds.
TEST_F(LegacyBadInput, ALevelWithoutRulesOrAnUnknownScreenOpensNothing) {
    EXPECT_TRUE(player().Click(Path("Header/BackButton")).ok);
    player().Wait(1.5);
    // A screen still open here would make the later checks for its absence meaningless, so the
    // test stops at once.
    ASSERT_EQ(player().Find(screen), nullptr);
    const struct {
        const char* screenName;
        int level;
        const char* logged;
    } cases[] = {{"SingleHand", 10, "has no poker rules"},
                 {"MultiHand", 10, "has no poker rules"},
                 {"Nowhere", 1, "no older poker screen"}};
    // Each case is told apart by its log text, not just by the false result: the first two fail on
    // the level, the last on the screen's name.
    for (const auto& c : cases) {
        engine::testing::LogCapture log;
        EXPECT_FALSE(LegacyScreenLauncher::OpenScreen(c.screenName, 2, c.level)) << c.screenName;
        EXPECT_NE(log.Text().find(c.logged), std::string::npos) << c.screenName;
        // Two frames give a screen that was created in spite of the refusal time to appear in the
        // scene.
        player().Frames(2);
        EXPECT_EQ(player().Find(screen), nullptr);
        EXPECT_EQ(player().Find("Canvas/UIRoot/MultiHand"), nullptr);
    }
    EXPECT_NE(player().Find("Canvas/UIRoot/VideoPokerTypeSelect"), nullptr)
        << "the player stays in the lobby";
}

// Without the earlier bar and display the live table opens with its own, logged.
TEST(LegacyBadInputOverlay, AMissingOverlayLeavesTheTableItsOwnBar) {
    // A copy of the resources with the overlay's prefab left out. It is declared before the game,
    // so the files stay in place until the game has been destroyed.
    lobbytest::ResourceCopy resources({}, {"Prefabs/VideoPoker/Superseded/SupersededTable.prefab"});
    engine::testing::TempFolder data;
    // Must be capturing before the game is built, because the message is expected while the scene
    // opens.
    engine::testing::LogCapture log;
    engine::testing::GameSession game(data.path, resources.path(),
                                      engine::testing::GameSession::Player::Returning, false,
                                      "Scenes/Legacy/SupersededTable");
    game.player().Wait(0.8);
    EXPECT_NE(game.player().Find("Canvas/UIRoot/GameMultiVPPanel/Bottom"), nullptr);
    EXPECT_EQ(game.player().Find("Canvas/UIRoot/GameMultiVPPanel/SupersededTable"), nullptr);
    EXPECT_NE(log.Text().find("are missing; the table keeps its own"), std::string::npos);
    // Finding the bar is not enough: its button must also work, which shows in the phase leaving
    // Ready.
    EXPECT_TRUE(game.player().Click("Canvas/UIRoot/GameMultiVPPanel/Bottom/DealDraw").ok);
    game.player().Wait(0.2);
    EXPECT_NE(GamePanel::instance->Phase(), GamePanel::RoundPhase::Ready) << "the table plays on";
}

} // namespace
