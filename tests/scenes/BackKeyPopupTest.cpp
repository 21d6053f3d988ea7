// The back key closes the topmost open popup the way its close button does, and only a press
// that no popup takes acts for the screen beneath.
#include "scenes/LobbySession.h"
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "lobby/QuitUICtrl.h"

namespace {

constexpr const char* gemShop = "Canvas/UIRoot/ShopPanel";
constexpr const char* lobbyScreen = "Canvas/UIRoot/VideoPokerTypeSelect";

// Stacks a popup on a screen that itself answers the back key. The first press must stop at the
// shop, and the second must reach the bet screen and take it to the lobby.
TEST(BackKeyPopup, TheBackKeyClosesTheGemShopBeforeTheBetScreenGoesBack) {
    engine::testing::TempFolder data;
    bingo_scenes::SpeedBingoPlayer bingo{data.path};
    bingo.OpenBetScreen();
    bingo.player().Wait(0.3);
    lobbytest::ExpectPasses(
        bingo.player().Click(std::string(bingo_scenes::betScreen) + "/TopBar/Diamond/Add"));
    bingo.player().Wait(0.5);
    // Without the shop open the first press would land on the bet screen and the later checks
    // would mean nothing, so the test stops here.
    ASSERT_TRUE(bingo.IsOpen(gemShop));

    lobbytest::ExpectPasses(bingo.player().PressBack());
    bingo.player().Wait(1.2);
    EXPECT_FALSE(bingo.IsOpen(gemShop)) << "the first press closes the shop";
    EXPECT_TRUE(bingo.IsOpen(bingo_scenes::betScreen)) << "and the bet screen stays";
    EXPECT_FALSE(bingo.IsOpen(lobbyScreen));

    lobbytest::ExpectPasses(bingo.player().PressBack());
    bingo.player().Wait(1.2);
    EXPECT_TRUE(bingo.IsOpen(lobbyScreen)) << "the second press goes back to the lobby";
    EXPECT_EQ(bingo.player().Find(bingo_scenes::betScreen), nullptr);
    // The press that leaves the bet screen must not also count as a press on the lobby, which
    // would raise the quit dialog.
    EXPECT_FALSE(QuitUICtrl::QuitUICtrl_Opened);
}

// The lobby is the bottom screen, so a press with no popup open asks to quit instead of going
// back.
TEST(BackKeyPopup, OnTheLobbyTheShopClosesFirstThenTheQuitDialogOpensAndCloses) {
    lobbytest::LobbySession game;
    game.EnterFromTheTermsGate();
    auto& player = game.player();
    lobbytest::ExpectPasses(player.Click(lobbytest::Lobby("TopBar/BuyChips")));
    player.Wait(0.5);
    ASSERT_NE(player.Find(gemShop), nullptr);

    lobbytest::ExpectPasses(player.PressBack());
    player.Wait(0.5);
    EXPECT_EQ(player.Find(gemShop), nullptr) << "the first press closes the shop";
    EXPECT_EQ(player.Find(lobbytest::quitDialog), nullptr) << "and opens no quit dialog";

    lobbytest::ExpectPasses(player.PressBack());
    lobbytest::ExpectPasses(player.ExpectActive(lobbytest::quitDialog, true));
    // The dialog is given 0.4 s after it turns active before the next press.
    player.Wait(0.4);
    lobbytest::ExpectPasses(player.PressBack());
    // Looked up straight after the press with no wait, unlike the shop, which gets half a second
    // to go.
    EXPECT_EQ(player.Find(lobbytest::quitDialog), nullptr) << "with no popup over it, the back key closes it";
}

} // namespace
