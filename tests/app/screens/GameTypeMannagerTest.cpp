/*
 * Checks how GameTypeMannager opens the lobby and the bingo rounds. The fixture writes one tiny
 * template for each screen into a temporary folder, so a test can tell which one was opened by its
 * root name alone. The family in play is static state that outlasts a test, so each case sets it
 * before the call.
 */
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::Object;
using engine::testing::TempFolder;
using engine::testing::TestEngine;

namespace {

class GameTypeMannagerTest : public ::testing::Test {
protected:
    GameTypeMannagerTest() {
        folder.Write("Prefabs/OrvantaVP/VideoPokerTypeSelect.prefab", R"({"name": "Lobby"})");
        folder.Write("Prefabs/BingoTime/UI/BingoGame.prefab", R"({"name": "SpeedRound"})");
        folder.Write("Prefabs/BingoTime/VdioBingo/VdioBingoGame.prefab", R"({"name": "VideoRound"})");
        // The engine is built only once the templates are on disk, hence the pointer; folder is
        // declared first, so it is destroyed after the engine.
        engine = std::make_unique<TestEngine>(folder.path);
        uiRoot = engine->scene().CreateObject("UIRoot", engine->scene().CreateObject("Canvas"));
    }

    bool LobbyOpen() const { return uiRoot->Find("Lobby") != nullptr; }

    TempFolder folder;
    std::unique_ptr<TestEngine> engine;
    Object* uiRoot = nullptr;
};

TEST_F(GameTypeMannagerTest, OpenDatingRunsTheCallbackBeforeTheLobbyOpens) {
    for (const bool showAd : {false, true}) {
        GameTypeMannager::gamePlayType = GamePalyType::SpecialBingo;
        // Starts as true so that a callback that never runs fails the test.
        bool lobbyOpenAtCallback = true;
        GameTypeMannager::instance().OpenDating(
            showAd, engine::Callback<>::Closure(nullptr, [&] { lobbyOpenAtCallback = LobbyOpen(); }));
        EXPECT_FALSE(lobbyOpenAtCallback) << "advert asked for: " << showAd;
        EXPECT_TRUE(LobbyOpen()) << "within the call, with no interstitial ready";
        EXPECT_EQ(GameTypeMannager::gamePlayType, GamePalyType::VideoPokers);
        // Without this close and the frame after it, the second pass would find the first pass's
        // lobby in its callback.
        UIManager::instance().Close(UIType::VPMainPage);
        engine->Frame();
    }
}

TEST_F(GameTypeMannagerTest, OpenBingoMainGameOpensTheRoundOfTheFamilyInPlay) {
    const struct {
        GamePalyType family;
        const char* round;
    } cases[] = {
        {GamePalyType::SpecialBingo, "SpeedRound"},
        {GamePalyType::VideoBingo, "VideoRound"},
        {GamePalyType::VideoPokers, nullptr},
        {GamePalyType::None, nullptr},
    };
    for (const auto& c : cases) {
        GameTypeMannager::gamePlayType = c.family;
        // Stays null whether the callback is not called or is given null; both pass for the
        // families without a round.
        Object* opened = nullptr;
        GameTypeMannager::instance().OpenBingoMainGame(
            GameTypeMannager::ScreenCallback::Closure(nullptr, [&](Object* screen) { opened = screen; }));
        if (c.round == nullptr) {
            EXPECT_EQ(opened, nullptr) << "family " << static_cast<int>(c.family);
        } else {
            ASSERT_NE(opened, nullptr) << c.round;
            EXPECT_EQ(opened->Name(), c.round);
        }
    }
}

} // namespace
