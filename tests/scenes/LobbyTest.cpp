/*
 * Drives the lobby page as a player would, with clicks, swipes, back keys and passing time, then
 * checks scene objects, stored preferences and static game state. Each test builds its own
 * LobbySession and goes through the terms gate before acting; the expected start values, such as a
 * balance of 5,000, rest on that fresh session. Tests that need a screen replaced or absent build
 * a ResourceCopy first and hand its path to the session, so the copy outlives the session that
 * reads from it. A LogCapture is likewise created before the session, to catch what is logged
 * during entry. Waits are chosen around the delays under test, so changing a delay in the lobby
 * means recalculating them.
 */
#include "LobbySession.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/core/Object.h"
#include "engine/os/OsServices.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"
#include "lobby/QuitUICtrl.h"
#include "lobby/VideoPokerDating.h"
#include "lobby/VideoTopBarCtr.h"
#include "lobby/catalogue/LevelMapUICtrl.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"
#include "monetisation/vip/VIPHintController.h"
#include "poker/rules/PayoutController.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace lobbytest;
using engine::testing::LogCapture;

namespace {

constexpr const char* click = "oneshot:Sound/VideoPoker/button_click";
constexpr const char* music = "music:Sound/VideoPoker/backgroundVP";
// The same path has two uses: as the key of a replacement screen in ResourceCopy's first list, or
// as an entry in its second list, which leaves the file out.
const std::string tablePath = "Prefabs/OrvantaVP/GameMultiVPPanel.prefab";
const std::string betScreenPath = "Prefabs/BingoTime/UI/BingoYaZhuUI.prefab";
const std::string vipHintPath = "Prefabs/Common/VIPHint.prefab";

// Leaves the lobby and comes back the way a game does.
void ReturnToTheLobby(LobbySession& game) {
    // The close and the reopening are kept one frame apart, so the new page does not start in the
    // same frame in which the old one is closed.
    UIManager::instance().Close(UIType::VPMainPage, true, false);
    game.player().Frames(1);
    GameTypeMannager::instance().OpenDating(false, {});
}

// The lookup is used unchecked, so the lobby page must be open when this is called. The reference
// belongs to that page and must be fetched again after a return to the lobby.
engine::ScrollSnap& PageList(LobbySession& game) {
    return *game.player().Find(gameSelect)->GetComponent<engine::ScrollSnap>();
}

// The position is normalised: 0 is the first page and 1 the last. With five pages, page index p
// rests at p / 4, so index 1 gives 0.25 and index 2 gives 0.5.
float ScrollPosition(LobbySession& game) {
    return game.player().Find(gameSelect)->GetComponent<engine::ScrollRect>()->HorizontalNormalizedPosition();
}

TEST(Lobby, AcceptingTheTermsLeadsToTheFirstPageWithItsMusicAndBalance) {
    LobbySession game;
    game.EnterFromTheTermsGate();
    auto& player = game.player();

    // A page holds eight tiles, and levels count from 1, so levels 1 to 8 fill page index 0. Both
    // the label and the sprite name are the level number.
    for (int level = 1; level <= 8; ++level) {
        ExpectPasses(player.ExpectText(Tile(level) + "/level", std::to_string(level)));
        ExpectPasses(player.ExpectSprite(Tile(level), std::to_string(level)));
    }
    // Only a lower bound is checked, so the test does not depend on how often the music is started
    // during entry.
    EXPECT_GE(game.CountSounds(music), 1U);
    ExpectPasses(player.ExpectText(Lobby("TopBar/Coin/Count"), "5,000"));
    // The dollar field shows the same balance divided by 100: 5,000 becomes 50.00.
    ExpectPasses(player.ExpectText(Lobby("TopBar/Dollar/Count"), "50.00"));
    ExpectPasses(player.ExpectActive(Lobby("TopBar/Set"), true));
    ExpectPasses(player.ExpectActive(Lobby("TopBar/Back"), false));
    EXPECT_TRUE(PrefsKeys::playerInstallAppTime.Get().has_value());
    EXPECT_EQ(PrefsKeys::LastPageIddatakey.Get(), 0);
    EXPECT_EQ(GameTypeMannager::gamePlayType, GamePalyType::VideoPokers);
}

// The first entry's start actions wait for the loading screen; every later entry runs them
// once, as soon as the page has started.
TEST(Lobby, StartActionsRunOnceAfterTheLoadingScreenThenOncePerEntry) {
    LobbySession game;
    auto& player = game.player();
    // The gate is passed by hand here instead of through EnterFromTheTermsGate, because the test
    // has to stop while the loading screen is still up.
    player.Wait(0.2);
    ExpectPasses(player.Click(termsAccept));
    player.Wait(2.0); // the lobby stands under the loading screen, whose bar is full by now
    ExpectPasses(player.ExpectActive(loadingScreen, true));
    ExpectPasses(player.ExpectActive(lobbyPage, true));
    EXPECT_EQ(StoreInAppPurchManager::instance().InitRequests(), 0);
    // This brings the time since the terms were accepted to 3.2 s, by which the loading screen has
    // gone and the start actions have run.
    player.Wait(1.2);
    ExpectPasses(player.ExpectActive(loadingScreen, false));
    EXPECT_EQ(StoreInAppPurchManager::instance().InitRequests(), 1);
    // Two more seconds without a second request show that the actions are not repeated while the
    // page stays open.
    player.Wait(2);
    EXPECT_EQ(StoreInAppPurchManager::instance().InitRequests(), 1);

    // The request count is cumulative, so it equals the number of entries so far: 2 after the
    // first return and 3 after the second.
    for (int entry = 2; entry <= 3; ++entry) {
        ReturnToTheLobby(game);
        player.Wait(0.5);
        EXPECT_EQ(StoreInAppPurchManager::instance().InitRequests(), entry);
    }
}

// The catalogue registers its tutorial start before the start actions fire, so a player who
// has not finished the tutorial is offered it on every entry.
TEST(Lobby, TheTutorialIsAskedForOnEveryEntryWhileItsLineIsOpen) {
    // The false leaves the tutorial unfinished, which is the condition for the offer.
    LobbySession game(ORVANTA_RESOURCE_DIR, false);
    const std::string offer = "Canvas/UIRoot/VideoPokerGuidePanel/Hint_1";
    game.EnterFromTheTermsGate();
    ExpectPasses(game.player().ExpectActive(offer, true));
    // ReturnToTheLobby is not used, because the offer's absence has to be checked between the
    // close and the reopening.
    UIManager::instance().Close(UIType::VPMainPage, true, false);
    game.player().Frames(2);
    // The offer goes with the catalogue that asked for it.
    ExpectPasses(game.player().ExpectActive(offer, false));
    GameTypeMannager::instance().OpenDating(false, {});
    game.player().Wait(0.5);
    ExpectPasses(game.player().ExpectActive(offer, true));
}

TEST(Lobby, ThePageAndPositionComeBackWhenAGameReturnsToTheLobby) {
    LobbySession game;
    game.EnterFromTheTermsGate();
    // Page indexes count from 0, so this is the third page, the one the marker message below calls
    // page 3.
    game.SwipeToPage(2);
    EXPECT_EQ(PageList(game).CurrentPage(), 2);
    EXPECT_EQ(PrefsKeys::LastPageIddatakey.Get(), 2);
    const float stored = PrefsKeys::LevelMapLastPosKey.Get();
    EXPECT_GT(stored, 0.0f);

    ReturnToTheLobby(game);
    // The wait is well past the 0.1 s after which the restore runs, so both the page and the
    // scroll position have had time to settle.
    game.player().Wait(0.8);
    EXPECT_EQ(PageList(game).CurrentPage(), 2);
    // Index 2 of five pages lies at 2 / 4 = 0.5.
    EXPECT_NEAR(ScrollPosition(game), 0.5f, 1e-3);
    // Looked up after the return, since the marker of the earlier page went with it. The pointer
    // stays usable for the later swipe because the page is not reopened in between.
    const engine::Object* marker = game.player().Find(Lobby("Content/PageNav/Fouce"));
    const engine::Object* dot = game.player().Find(Lobby("Content/PageNav/Points"))->Child(2);
    ASSERT_NE(dot, nullptr);
    EXPECT_NEAR(marker->WorldPosition().x, dot->WorldPosition().x, 0.5f) << "the marker stands over page 3";

    game.SwipeToPage(1);
    game.player().Wait(0.4);
    EXPECT_NEAR(marker->WorldPosition().x,
                game.player().Find(Lobby("Content/PageNav/Points"))->Child(3)->WorldPosition().x, 0.5f)
        << "the marker follows the page";
    ExpectPasses(game.player().ExpectActive(Lobby("Content/PageNav/Points/Dot"), true));
    EXPECT_EQ(game.player().Find(Lobby("Content/PageNav/Points"))->ChildCount(), 5U) << "one dot per page";
}

// The page store falls due 0.03 s after a page change and the restore 0.1 s after the page
// opens; a page gone by then stores and restores nothing.
TEST(Lobby, LeavingWithinTheCataloguesDelaysStoresAndRestoresNothing) {
    LobbySession game;
    game.EnterFromTheTermsGate();
    // The close follows the drag with no wait, so the page is gone before the 0.03 s store falls
    // due. The 0.2 s wait then runs past that moment, and the stored page must still be the 0 of
    // the first entry.
    ExpectPasses(game.player().Drag(gameSelect, {-400, 0}));
    UIManager::instance().Close(UIType::VPMainPage, true, false);
    game.player().Wait(0.2);
    EXPECT_EQ(PrefsKeys::LastPageIddatakey.Get(), 0);

    GameTypeMannager::instance().OpenDating(false, {});
    // Two frames let the page open but end before the 0.1 s restore delay. The half second after
    // the close then covers the time at which the restore would have run.
    game.player().Frames(2);
    UIManager::instance().Close(UIType::VPMainPage, true, false);
    game.player().Wait(0.5);
    EXPECT_EQ(game.player().Find(lobbyPage), nullptr);
    // One more ordinary entry shows that the two interrupted ones left the lobby able to open and
    // fill its tiles.
    GameTypeMannager::instance().OpenDating(false, {});
    game.player().Wait(0.5);
    ExpectPasses(game.player().ExpectActive(Tile(1) + "/level", true));
}

TEST(Lobby, ARoomOfPageTwoWithoutTheTableKeepsTheLobbyOpen) {
    // The first list, of replacements, is empty; the second leaves the table's prefab out, so
    // opening it fails.
    const ResourceCopy resources({}, {tablePath});
    LogCapture log;
    LobbySession game(resources.path());
    game.EnterFromTheTermsGate();
    game.SwipeToPage(1);
    // Counted just before the press, so that clicks played earlier do not matter and only the
    // difference is judged.
    const std::size_t clicks = game.CountSounds(click);
    ExpectPasses(game.player().Click(Tile(9)));

    // Two numberings meet here. The room index keeps the tile's number, 9, while the payout
    // configuration and the stored last level count from 0 and use 8.
    EXPECT_EQ(*PlayerGlobalData::PayoutConfigMode, PayoutController::instance().GetPayoutConfig(8));
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, 9);
    EXPECT_FALSE(PlayerGlobalData::currentRoomIsVip);
    EXPECT_EQ(PrefsKeys::LastSelectLevelKey.Get(), 8);
    EXPECT_EQ(game.CountSounds(click), clicks + 1);
    EXPECT_NE(log.Text().find("The video poker table did not open; the lobby stays"), std::string::npos);
    // A close requested by the failed opening would take effect within these frames, so the page
    // is checked only after them.
    game.player().Frames(2);
    ExpectPasses(game.player().ExpectActive(lobbyPage, true));
}

TEST(Lobby, ARoomOpensTheTableAndTheLobbyPageGoes) {
    const ResourceCopy resources({{tablePath, StandInScreen("GameMultiVPPanel")}});
    LobbySession game(resources.path());
    game.EnterFromTheTermsGate();
    game.SwipeToPage(1);
    ExpectPasses(game.player().Click(Tile(10)));
    game.player().Frames(2);

    EXPECT_EQ(*PlayerGlobalData::PayoutConfigMode, PayoutController::instance().GetPayoutConfig(9));
    EXPECT_EQ(PrefsKeys::LastSelectLevelKey.Get(), 9);
    // The room was opened from page index 1, so the stored position is 1 / 4 = 0.25.
    EXPECT_NEAR(PrefsKeys::LevelMapLastPosKey.Get(), 0.25f, 1e-3);
    ExpectPasses(game.player().ExpectActive("Canvas/UIRoot/GameMultiVPPanel", true));
    EXPECT_EQ(game.player().Find(lobbyPage), nullptr);
    EXPECT_FALSE(VideoPokerDating::instance) << "the lobby root's handle reads empty once it is gone";
    EXPECT_FALSE(VideoTopBarCtr::instance);
    EXPECT_FALSE(LevelMapUICtrl::instance);
}

TEST(Lobby, OnlyTheVipRoomsAreLockedAndALockedRoomAsksForVip) {
    const ResourceCopy resources(
        {{tablePath, StandInScreen("GameMultiVPPanel")}, {vipHintPath, StandInScreen("VIPHint")}});
    LobbySession game(resources.path());
    game.EnterFromTheTermsGate();
    // The lock overlay is checked on all five pages, whether scrolled into view or not: it shows
    // on 39 and 40 and is hidden on 1 to 38.
    for (int level = 1; level <= 40; ++level) {
        ExpectPasses(game.player().ExpectActive(Tile(level) + "/back", level >= 39));
    }
    // Index 4 is the last page, with levels 33 to 40, and brings tile 39 into view for the press.
    game.SwipeToPage(4);
    const std::size_t clicks = game.CountSounds(click);
    ExpectPasses(game.player().Click(Tile(39)));

    EXPECT_EQ(game.CountSounds(click), clicks + 1) << "a locked room plays the click too";
    ExpectPasses(game.player().ExpectActive("Canvas/UIRoot/VIPHint", true));
    // No room has been entered yet: the index is still -1 and no payout configuration is set. A
    // locked press must change neither, or a player who dismisses the prompt would leave a
    // half-chosen room behind.
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, -1);
    EXPECT_EQ(*PlayerGlobalData::PayoutConfigMode, nullptr);
    EXPECT_EQ(game.player().Find("Canvas/UIRoot/GameMultiVPPanel"), nullptr);

    // The purchase made in the prompt grants VIP status and opens the room.
    auto* hint = game.player().Find("Canvas/UIRoot/VIPHint")->GetComponent<VIPHintController>();
    ASSERT_NE(hint, nullptr);
    // Invoking the callback directly takes the place of a purchase. The handler attached by the
    // locked press must then grant VIP and go on to room 39 without another press on the tile.
    hint->_onBuySussess.Invoke();
    game.player().Frames(2);
    EXPECT_TRUE(PlayerGlobalData::isVIP());
    EXPECT_TRUE(PlayerGlobalData::currentRoomIsVip);
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, 39);
    // The count is one for the locked press plus one for the room opening after the purchase.
    EXPECT_EQ(game.CountSounds(click), clicks + 2);
    ExpectPasses(game.player().ExpectActive("Canvas/UIRoot/GameMultiVPPanel", true));
}

TEST(Lobby, AVipPlayerOpensAVipRoomDirectly) {
    const ResourceCopy resources({{tablePath, StandInScreen("GameMultiVPPanel")}});
    LobbySession game(resources.path());
    // VIP status is set before the lobby is entered, so the tiles and the top bar already have it
    // when they are first built.
    PlayerGlobalData::isVIP(true);
    game.EnterFromTheTermsGate();
    ExpectPasses(game.player().ExpectText(Lobby("TopBar/level"), std::string(VideoTopBarCtr::vipMark)));
    // These eight levels are the whole last page, so the two rooms locked for other players are
    // covered together with their unlocked neighbours.
    for (int level = 33; level <= 40; ++level) {
        ExpectPasses(game.player().ExpectActive(Tile(level) + "/back", false));
    }
    game.SwipeToPage(4);
    ExpectPasses(game.player().Click(Tile(40)));
    game.player().Frames(2);
    EXPECT_TRUE(PlayerGlobalData::currentRoomIsVip);
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, 40);
    EXPECT_EQ(PrefsKeys::LastSelectLevelKey.Get(), 39);
    ExpectPasses(game.player().ExpectActive("Canvas/UIRoot/GameMultiVPPanel", true));
}

TEST(Lobby, TheBackKeyOpensAndClosesTheQuitDialog) {
    LobbySession game;
    game.EnterFromTheTermsGate();
    auto& player = game.player();

    ExpectPasses(player.PressBack());
    ExpectPasses(player.ExpectActive(quitDialog, true));
    player.Wait(0.4);
    ExpectPasses(player.PressBack());
    // No frame passes between the key press and this lookup, so the dialog must be gone within the
    // press itself, unlike the delayed close by the No button.
    EXPECT_EQ(player.Find(quitDialog), nullptr) << "a second back key closes it at once";
    ExpectPasses(player.PressBack());
    ExpectPasses(player.ExpectActive(quitDialog, true));
    EXPECT_TRUE(QuitUICtrl::QuitUICtrl_Opened);

    player.Wait(0.4);
    ExpectPasses(player.Click(std::string(quitDialog) + "/Content/TexBox/No"));
    // The flag drops as soon as No is pressed, although the dialog stays on screen for another
    // half second.
    EXPECT_FALSE(QuitUICtrl::QuitUICtrl_Opened);
    // The two waits bracket the half second: at 0.4 s the dialog still stands, and at 0.4 + 0.15 =
    // 0.55 s it has gone.
    player.Wait(0.4);
    ExpectPasses(player.ExpectActive(quitDialog, true));
    player.Wait(0.15);
    EXPECT_EQ(player.Find(quitDialog), nullptr) << "No closes it after its half second";
    ExpectPasses(player.PressBack());
    ExpectPasses(player.ExpectActive(quitDialog, true));
}

TEST(Lobby, TheRecommendedAppButtonOpensItsLinkAndTheDialogStays) {
    LobbySession game;
    game.EnterFromTheTermsGate();
    // The address is set after the lobby has opened, so it has to be read when the dialog or its
    // button needs it, not at lobby entry.
    PlayerGlobalData::appQuitReconmentAppUrl = "https://orvanta.example/recommended";
    ExpectPasses(game.player().PressBack());
    game.player().Wait(0.4);
    ExpectPasses(game.player().Click(std::string(quitDialog) + "/Content/ForMark"));
    // One second is longer than the half second a pressed No takes, so a delayed close would have
    // shown by the check at the end.
    game.player().Wait(1);
    const auto& links = game.engine().GetSystem<engine::OsServices>()->RecordedLinks();
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(links.back(), "https://orvanta.example/recommended");
    ExpectPasses(game.player().ExpectActive(quitDialog, true));
}

TEST(Lobby, YesSavesTheStoreBeforeTheGameQuits) {
    LobbySession game;
    game.EnterFromTheTermsGate();
    ExpectPasses(game.player().PressBack());
    game.player().Wait(0.4);
    auto* dialog = game.player().Find(quitDialog)->GetComponent<QuitUICtrl>();
    ASSERT_NE(dialog, nullptr);

    // A value that is not yet saved gives the store pending changes. Without the assertion that
    // follows, the later check could pass with nothing to save.
    engine::Prefs::SetInt("QuitTestKey", 7);
    ASSERT_TRUE(engine::Prefs::Current()->HasPendingChanges());
    // The handler is called directly so that no frame passes before the checks; a save made by a
    // later update could not satisfy them.
    dialog->OnClickYes();
    EXPECT_FALSE(engine::Prefs::Current()->HasPendingChanges()) << "saved within the press";
    EXPECT_TRUE(game.engine().GetSystem<engine::OsServices>()->IsQuitRequested());
}

// A dialog destroyed by the back key while its No is pending: the pending close must not
// close the dialog opened next, and the flag must follow the dialog.
TEST(Lobby, APendingCloseOfAGoneDialogClosesNothing) {
    LobbySession game;
    game.EnterFromTheTermsGate();
    auto& player = game.player();
    ExpectPasses(player.PressBack());
    player.Wait(0.4);
    ExpectPasses(player.Click(std::string(quitDialog) + "/Content/TexBox/No"));
    // Closing through the manager removes the dialog while the half-second close started by No is
    // still waiting.
    UIManager::instance().Close(UIType::QuitUI, true, false);
    player.Frames(1);
    ExpectPasses(player.PressBack());
    ExpectPasses(player.ExpectActive(quitDialog, true));
    // The first dialog's close falls due during this wait. If it acted on the screen type and not
    // on its own dialog, the new dialog would vanish here.
    player.Wait(0.6);
    ExpectPasses(player.ExpectActive(quitDialog, true));
    EXPECT_TRUE(QuitUICtrl::QuitUICtrl_Opened);
}

TEST(Lobby, ACreditCountsUpAndRaisesOnePlusText) {
    LobbySession game;
    game.EnterFromTheTermsGate();
    auto& player = game.player();
    VideoTopBarCtr* bar = VideoTopBarCtr::instance.Get();
    ASSERT_NE(bar, nullptr);

    bar->LerpAddCoin(1000, 1.0f);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), 6000) << "credited at once";
    player.Wait(0.5);
    // Only the two ends are excluded, because the exact number halfway depends on how the count is
    // eased and on the frame times.
    const std::string halfway = player.TextAt(Lobby("TopBar/Coin/Count")).value_or("");
    EXPECT_NE(halfway, "5,000");
    EXPECT_NE(halfway, "6,000");

    bar->LerpAddCoin(500, 1.0f); // re-targets the running count, whose clock goes on
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), 6500);
    // 0.5 + 0.6 = 1.1 s have passed since the first credit, just over its 1 s duration. Had the
    // second credit restarted the clock, the count would run until 1.5 s and not yet show 6,500.
    player.Wait(0.6);
    ExpectPasses(player.ExpectText(Lobby("TopBar/Coin/Count"), "6,500"));
    ExpectPasses(player.ExpectText(Lobby("TopBar/Dollar/Count"), "65.00"));
    const engine::Object* topBar = player.Find(Lobby("TopBar"));
    int rising = 0;
    for (const auto& child : topBar->Children()) {
        // A destroyed child can still be listed among the children until its removal, so those
        // waiting for it are not counted.
        if (child->Name() == "AddText" && !child->IsDestroyPending()) {
            ++rising;
            ASSERT_NE(child->GetComponent<engine::Text>(), nullptr);
            EXPECT_EQ(child->GetComponent<engine::Text>()->text, "+500");
        }
    }
    EXPECT_EQ(rising, 1) << "only the later count-up raises its text";
    player.Wait(2.1);
    for (const auto& child : topBar->Children()) {
        EXPECT_TRUE(child->Name() != "AddText" || child->IsDestroyPending()) << "the text goes after 2 s";
    }
}

// Balances past 32 bits of cents, and a name with markup in it, show as they are.
TEST(Lobby, TheBarShowsTheWholeBalanceAndThePlainName) {
    LobbySession game;
    // The number is odd and above 2^53, so a double cannot hold it. Formatting through floating
    // point would change the last digits in both fields.
    PlayerGlobalData::PlayerDollarCount(std::int64_t{512'345'678'901'234'567});
    // The tag is left open on purpose in the check: a label that read markup would swallow it,
    // while the bar must show it as typed.
    PlayerGlobalData::PlayerName("<color=red>Al");
    game.EnterFromTheTermsGate();
    ExpectPasses(game.player().ExpectText(Lobby("TopBar/Coin/Count"), "512,345,678,901,234,567"));
    ExpectPasses(game.player().ExpectText(Lobby("TopBar/Dollar/Count"), "5,123,456,789,012,345.67"));
    ExpectPasses(game.player().ExpectText(Lobby("TopBar/UserName"), "<color=red>Al"));
    EXPECT_FALSE(game.player().Find(Lobby("TopBar/UserName"))->GetComponent<engine::Text>()->supportRichText);

    // The balance is already positive, so adding the largest 64-bit value would overflow. The
    // credit must stop at the maximum instead of wrapping to a negative balance.
    VideoTopBarCtr::instance->LerpAddCoin(std::numeric_limits<std::int64_t>::max(), 0.5f);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), std::numeric_limits<std::int64_t>::max())
        << "the credit saturates";
    game.player().Wait(0.7);
    ExpectPasses(game.player().ExpectText(Lobby("TopBar/Coin/Count"), "9,223,372,036,854,775,807"));
}

TEST(Lobby, TheBarDropsItsAnimationsWithThePage) {
    LobbySession game;
    game.EnterFromTheTermsGate();
    VideoTopBarCtr* bar = VideoTopBarCtr::instance.Get();
    ASSERT_NE(bar, nullptr);
    int arrived = 0;
    bar->LerpAddCoin(250, 1.0f);
    // The last numbers are the flight time, the delay between starts and the number of icons:
    // starts at 0.2, 0.4 and 0.6 s, each flight lasting 0.5 s.
    bar->ShowCotiuneFlayObj(*bar->coinIcon, {100, 100}, {600, 700}, {1, 1, 1}, 0.5f, 0.2, 3,
                            engine::Callback<>::Closure(nullptr, [&arrived] { ++arrived; }));
    // At 0.3 s one icon is in the air, two have not started and the count-up is running, so the
    // close meets all three situations.
    game.player().Wait(0.3);
    UIManager::instance().Close(UIType::VPMainPage, true, false);
    // The last flight would have landed at 0.6 + 0.5 = 1.1 s, so a surviving callback would have
    // fired by now.
    game.player().Wait(2);
    EXPECT_EQ(arrived, 0) << "no flight outlives the bar";
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), 5250) << "the credit itself stands";
    EXPECT_FALSE(VideoTopBarCtr::instance);
}

TEST(Lobby, FlyingCoinsStartOneDelayApartAndCallBackOnce) {
    LobbySession game;
    game.EnterFromTheTermsGate();
    VideoTopBarCtr* bar = VideoTopBarCtr::instance.Get();
    ASSERT_NE(bar, nullptr);
    int arrived = 0;
    const engine::Object* topBar = game.player().Find(Lobby("TopBar"));
    // Counts the live icons directly under the top bar. The flights are added there under the name
    // Icon and leave when they land.
    const auto flying = [topBar] {
        int count = 0;
        for (const auto& child : topBar->Children()) {
            count += child->Name() == "Icon" && !child->IsDestroyPending() ? 1 : 0;
        }
        return count;
    };
    // With a delay of 0.2 s and flights of 1 s, the icons start at 0.2, 0.4 and 0.6 s and land at
    // 1.2, 1.4 and 1.6 s. The checks fall at 0.1, 0.25, 0.65, 1.35 and 1.75 s.
    bar->ShowCotiuneFlayObj(*bar->coinIcon, {100, 100}, {600, 700}, {1, 1, 1}, 1.0f, 0.2, 3,
                            engine::Callback<>::Closure(nullptr, [&arrived] { ++arrived; }));
    game.player().Wait(0.1);
    EXPECT_EQ(flying(), 0);
    game.player().Wait(0.15);
    EXPECT_EQ(flying(), 1);
    game.player().Wait(0.4);
    EXPECT_EQ(flying(), 3);
    game.player().Wait(0.7);
    EXPECT_EQ(arrived, 0) << "the third is still in flight";
    game.player().Wait(0.4);
    // Three icons landed but the callback ran once, with the last of them, so a caller can use it
    // as the end of the whole shower.
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(flying(), 0);
}

TEST(Lobby, EachBingoButtonSetsItsFamilyAndLevelAndOpensTheBetScreen) {
    const ResourceCopy resources({{betScreenPath, StandInScreen("BingoYaZhuUI")}});
    LobbySession game(resources.path());
    game.EnterFromTheTermsGate();
    const struct {
        const char* button;
        GamePalyType family;
        int level;
    } cases[] = {{"VideoBingo", GamePalyType::VideoBingo, 1},
                 {"SpecialBingo", GamePalyType::SpecialBingo, 2}};
    // Both cases share one session, so each has to leave the lobby open again for the next; the
    // last three lines of the loop do that.
    for (const auto& c : cases) {
        ExpectPasses(game.player().Click(Lobby(std::string("Bottom/") + c.button)));
        game.player().Frames(2);
        EXPECT_EQ(GameTypeMannager::gamePlayType, c.family) << c.button;
        EXPECT_EQ(PlayerGlobalData::gameNowPlayLevel, c.level) << c.button;
        ExpectPasses(game.player().ExpectActive("Canvas/UIRoot/BingoYaZhuUI", true));
        EXPECT_EQ(game.player().Find(lobbyPage), nullptr) << c.button;
        UIManager::instance().Close(UIType::BingoTimeYaZhu, true, false);
        GameTypeMannager::instance().OpenDating(false, {});
        game.player().Wait(0.3);
    }
}

TEST(Lobby, ABingoButtonWithoutTheBetScreenKeepsTheLobby) {
    const ResourceCopy resources({}, {"Prefabs/BingoTime/UI/BingoYaZhuUI.prefab"});
    LogCapture log;
    LobbySession game(resources.path());
    game.EnterFromTheTermsGate();
    ExpectPasses(game.player().Click(Lobby("Bottom/SpecialBingo")));
    game.player().Frames(2);
    ExpectPasses(game.player().ExpectActive(lobbyPage, true));
    // The button's family must not stay set when its screen cannot open, because the player is
    // still in the poker lobby.
    EXPECT_EQ(GameTypeMannager::gamePlayType, GamePalyType::VideoPokers) << "the lobby's family stays";
    EXPECT_NE(log.Text().find("bingoyazhuui is missing"), std::string::npos);
}

TEST(Lobby, ACorruptStoredPageOrPositionShowsTheFirstPage) {
    const struct {
        int page;
        float position;
    } cases[] = {{9, 0.5f}, {-1, 0.25f}, {2, 7.5f}, {2, -1.0f}};
    // Pages 9 and -1 lie outside 0 to 4, and positions 7.5 and -1.0 outside 0 to 1. A bad page
    // falls back to index 0, while a bad position next to a valid page 2 still opens page 2.
    for (const auto& c : cases) {
        LogCapture log;
        LobbySession game;
        // The values are written after the session is built and before the lobby opens, so the
        // catalogue meets them on its first restore.
        PrefsKeys::LastPageIddatakey.Set(c.page);
        PrefsKeys::LevelMapLastPosKey.Set(c.position);
        game.EnterFromTheTermsGate();
        EXPECT_NE(log.Text().find("Stored catalogue"), std::string::npos) << c.page << " " << c.position;
        game.player().Wait(0.5);
        EXPECT_EQ(PageList(game).CurrentPage(), c.page == 2 ? 2 : 0) << c.page << " " << c.position;
        // The first tile of the shown page is pressed: index 2 starts at level 2 * 8 + 1 = 17, and
        // index 0 at level 1.
        ExpectPasses(game.player().Click(Tile(c.page == 2 ? 17 : 1)));
        EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, c.page == 2 ? 17 : 1) << "the lobby is usable";
    }
}

TEST(Lobby, AMissingRoomPictureIsLoggedAndTheLobbyStaysUsable) {
    LogCapture log;
    const ResourceCopy resources({}, {"Sprite/VideoPoker/TypeSelect/2/3.png"});
    LobbySession game(resources.path());
    game.EnterFromTheTermsGate();
    EXPECT_NE(log.Text().find("Room picture Sprite/VideoPoker/TypeSelect/2/3 is missing"), std::string::npos);
    // The tile keeps its label and still accepts a press without its picture, so one absent file
    // costs only the image.
    ExpectPasses(game.player().ExpectText(Tile(3) + "/level", "3"));
    ExpectPasses(game.player().Click(Tile(3)));
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, 3);
}

} // namespace
