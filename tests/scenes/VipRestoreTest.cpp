#include "app/data/PlayerGlobalData.h"
#include "engine/store/PreferenceStore.h"
#include "lobby/VideoTopBarCtr.h"
#include "monetisation/MonetisationSession.h"
#include "monetisation/purchase/IAPGoods.h"
#include "scenes/LobbySession.h"

#include <gtest/gtest.h>

namespace {

using engine::testing::GameSession;
using engine::testing::TempFolder;

// VIP bought, then the saved game cleared (the store's ledger outlives it, as a real store's
// records do). The first lobby of the new game restores VIP from the store, and it must show
// what the player owns: both VIP rooms open and the VIP mark in the top bar.
TEST(VipRestore, TheFirstLobbyAfterAClearedGameShowsTheRestoredVip) {
    TempFolder data;
    {
        monetisation_testing::MonetisationSession bought(data.path);
        SandboxStore::instance().SetMode(StandInMode::Scripted);
        ASSERT_TRUE(StoreInAppPurchManager::instance().Purch(IAPGoods::becomeVIP, {}));
        bought.player().Frames(1);
        ASSERT_TRUE(SandboxStore::instance().AnswerPayment(true));
        bought.player().Wait(0.2);
        ASSERT_TRUE(PlayerGlobalData::isVIP());
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(data.path / (std::string(engine::PreferenceStore::FileName) + suffix));
    }
    GameSession cleared(data.path);
    auto& player = cleared.player();
    ASSERT_FALSE(PlayerGlobalData::isVIP());
    player.Wait(0.2);
    lobbytest::ExpectPasses(player.Click(lobbytest::termsAccept));
    player.Wait(3.2);
    lobbytest::ExpectPasses(player.ExpectActive(lobbytest::lobbyPage, true));
    player.Wait(1.5); // the lobby's start actions query the store, which answers
    ASSERT_TRUE(PlayerGlobalData::isVIP());
    for (const int level : {38, 39, 40}) {
        lobbytest::ExpectPasses(player.ExpectActive(lobbytest::Tile(level) + "/back", false));
    }
    lobbytest::ExpectPasses(
        player.ExpectText(lobbytest::Lobby("TopBar/level"), std::string(VideoTopBarCtr::vipMark)));
}

} // namespace
