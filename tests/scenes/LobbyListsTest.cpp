// The lobby's lists that no game screen opens, on templates of the tests' own: the older paged
// catalogue, the player level list, the old lobby list; and the more-games popup.
#include "LobbySession.h"

#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/core/Object.h"
#include "engine/os/OsServices.h"
#include "engine/ui/Image.h"
#include "lobby/MoreGameUICtrl.h"
#include "lobby/catalogue/DaTingPlayerLevelCtrl.h"
#include "lobby/catalogue/VideoPokerTypeSelect.h"
#include "lobby/catalogue/VideoPukerDatingUICtrl.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

using namespace lobbytest;
using engine::testing::LogCapture;

namespace {

// Drives four lobby screens through simulated clicks, drags and waits, then compares their public
// state, the objects in the scene and the sounds played. Most tests build a LobbySession, pass the
// terms gate and put a screen from the test templates over the lobby with Open; the popup test
// goes through UIManager instead. Stored values that decide the first page must be set after the
// session is built and before Open, because the list reads them while it opens. Waits between
// presses matter as much as the presses, since the paged lists refuse a second turn within half a
// second.
constexpr const char* click = "oneshot:Sound/VideoPoker/button_click";
constexpr const char* paged = "Canvas/UIRoot/PagedCatalogue";
constexpr const char* levels = "Canvas/UIRoot/PlayerLevelList";

class LobbyLists : public ::testing::Test {
protected:
    // Adds no single files and removes none; the tree of test templates is merged into the copied
    // game resources. The fixture is built anew for each test, so each has its own copy.
    LobbyLists() : resources({}, {}, testTemplates) {}

    // Into the lobby, then the test's screen on top of it.
    template <class T> T* Open(LobbySession& game, const char* templatePath) {
        // The two frames further down let the new screen start up before a test reads its state.
        game.EnterFromTheTermsGate();
        engine::Object* screen = game.engine().Instantiate(templatePath, UIManager::UIRoot());
        // An ASSERT cannot be used in a function that returns a value, so a failed load is
        // reported here and passed on as null, which the callers check with ASSERT_NE.
        EXPECT_NE(screen, nullptr) << templatePath;
        game.player().Frames(2);
        return screen != nullptr ? screen->GetComponent<T>() : nullptr;
    }

    ResourceCopy resources;
};

// The stored level counts from 0 with eight to a page, so the page is level / 8 + 1: 8 gives 2 and
// 39 gives 5. -1 stands for no room yet and gives page 1 without complaint. 40 would need a sixth
// page and -7 is below the range, so both fall back to page 1 and are logged.
TEST_F(LobbyLists, ThePagedCatalogueStartsOnThePageOfTheLastRoom) {
    const struct {
        int lastSelectLevel;
        int page;
    } cases[] = {{-1, 1}, {0, 1}, {8, 2}, {16, 3}, {39, 5}, {40, 1}, {-7, 1}};
    for (const auto& c : cases) {
        // Capturing starts before the list opens, because the message about a bad stored level is
        // written during opening.
        LogCapture log;
        LobbySession game(resources.path());
        PrefsKeys::LastSelectLevelKey.Set(c.lastSelectLevel);
        auto* list = Open<VideoPokerTypeSelect>(game, "Prefabs/Test/PagedCatalogue");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->_nowPage, c.page) << c.lastSelectLevel;
        ExpectPasses(game.player().ExpectActive(std::string(paged) + "/Content/Left", c.page > 1));
        ExpectPasses(game.player().ExpectActive(std::string(paged) + "/Content/Right", c.page < 5));
        const bool corrupt = c.lastSelectLevel < -1 || c.lastSelectLevel > 39;
        // Compared in both directions: a corrupt value must be logged, and a valid one, -1
        // included, must not be.
        EXPECT_EQ(log.Text().find("Stored last level") != std::string::npos, corrupt) << c.lastSelectLevel;
    }
}

TEST_F(LobbyLists, ThePagedCatalogueArrowsTurnOnePageAHalfSecond) {
    LobbySession game(resources.path());
    auto* list = Open<VideoPokerTypeSelect>(game, "Prefabs/Test/PagedCatalogue");
    ASSERT_NE(list, nullptr);
    auto& player = game.player();
    const std::string right = std::string(paged) + "/Content/Right";
    const std::string left = std::string(paged) + "/Content/Left";
    player.Wait(0.5);
    ExpectPasses(player.Click(right));
    EXPECT_EQ(list->_nowPage, 2);
    // No wait before this press, so it falls inside the half second that the first one started.
    // The loop below waits 0.55 seconds, just long enough for each press to count.
    ExpectPasses(player.Click(right));
    EXPECT_EQ(list->_nowPage, 2) << "a second press within half a second turns nothing";
    for (int page = 3; page <= 5; ++page) {
        player.Wait(0.55);
        ExpectPasses(player.Click(right));
        EXPECT_EQ(list->_nowPage, page);
    }
    ExpectPasses(player.ExpectActive(right, false));
    ExpectPasses(player.ExpectActive(left, true));
    // The last slide has to end before the dot is measured and the pages are counted.
    player.Wait(0.7);
    const engine::Object* back = player.Find(std::string(paged) + "/Content/PagePoint/PointBack");
    ASSERT_EQ(back->ChildCount(), 5U) << "one dot per page";
    // Child 4 is the fifth dot, counted from 0, so the marker must stand on the dot of page 5.
    EXPECT_NEAR(player.Find(std::string(paged) + "/Content/PagePoint/Point")->WorldPosition().x,
                back->Child(4)->WorldPosition().x, 0.5f);
    // Two page objects at most: the one shown and, during a slide, the one leaving.
    const std::size_t objects = player.Find(std::string(paged) + "/Content/GameSelect")->ChildCount() - 1;
    EXPECT_LE(objects, 2U);
    // With the slide over, the page that left is out of the queue and the shown one remains.
    EXPECT_EQ(list->_showQueue.size(), 1U);
    ExpectPasses(player.Click(left));
    EXPECT_EQ(list->_nowPage, 4);
}

TEST_F(LobbyLists, ASwipeTurnsThePageOnlyPastATenthOfTheScreen) {
    LobbySession game(resources.path());
    auto* list = Open<VideoPokerTypeSelect>(game, "Prefabs/Test/PagedCatalogue");
    ASSERT_NE(list, nullptr);
    auto& player = game.player();
    const std::string area = std::string(paged) + "/Content/GameSelect";
    const float tenth = static_cast<float>(PagedLevelList::SwipeThreshold());
    // The threshold is a whole number, so the drags below can test both sides of it: 133 turns
    // nothing and 134 turns the page.
    EXPECT_EQ(PagedLevelList::SwipeThreshold(), 133);
    player.Wait(0.6);
    ExpectPasses(player.Drag(area, {-tenth, 0}));
    EXPECT_EQ(list->_nowPage, 1) << "exactly a tenth turns no page";
    player.Wait(0.6);
    ExpectPasses(player.Drag(area, {-tenth - 1, 0}));
    EXPECT_EQ(list->_nowPage, 2);
    // 300 is far beyond the threshold, so the time since the last turn is the one thing that can
    // hold this swipe back.
    ExpectPasses(player.Drag(area, {-300, 0}));
    EXPECT_EQ(list->_nowPage, 2) << "a second swipe within half a second turns nothing";
    player.Wait(0.6);
    ExpectPasses(player.Drag(area, {300, 0}));
    EXPECT_EQ(list->_nowPage, 1);

    // While the tutorial runs neither swipes nor arrows turn; declining it frees them.
    list->StartGuide(0);
    // Waiting out the half second first makes sure that it is the running guide that blocks the
    // swipe and the arrow.
    player.Wait(0.6);
    ExpectPasses(player.Drag(area, {-300, 0}));
    ExpectPasses(player.Click(std::string(paged) + "/Content/Right"));
    EXPECT_EQ(list->_nowPage, 1);
    list->EndGuide(-1);
    // Declining with -1 also marks the tutorial as done in the stored preferences.
    EXPECT_TRUE(PrefsKeys::LineKey.Get("VideoPokers"));
    player.Wait(0.6);
    ExpectPasses(player.Drag(area, {-300, 0}));
    EXPECT_EQ(list->_nowPage, 2);
}

TEST_F(LobbyLists, ASlotOfThePagedCatalogueOpensTheLevelOfThePageShown) {
    LobbySession game(resources.path());
    auto* list = Open<VideoPokerTypeSelect>(game, "Prefabs/Test/PagedCatalogue");
    ASSERT_NE(list, nullptr);
    game.player().Wait(0.5);
    ExpectPasses(game.player().Click(std::string(paged) + "/Content/Right"));
    game.player().Wait(0.6);
    // The front of the queue is the shown page once the slide has ended; during a slide it could
    // be the page that is leaving, hence the wait above.
    const engine::Object* shown = list->_showQueue.front().obj.Get();
    ASSERT_NE(shown, nullptr);
    ExpectPasses(game.player().Click(shown->Path() + "/Tile1"));
    // The first tile of page 2 is level 8 + 1 = 9. The room index counts from 1, while the stored
    // last level counts from 0 and so is 8.
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, 9);
    EXPECT_EQ(PrefsKeys::LastSelectLevelKey.Get(), 8);
    EXPECT_EQ(PrefsKeys::LevelMapLastPosKey.Get(), 0.0f) << "the twin stores no scroll position";
}

// Ten levels to a page: level 25 is on page (25 - 1) / 10 + 1 = 3, at tile (25 - 1) % 10 + 1 = 5.
// Level 70 is the last tile of page 7. Level 75 lies beyond the list, so it stays on page 7 and no
// tile carries the marker.
TEST_F(LobbyLists, TheLevelListStartsOnThePlayersPageWithTheHeadMarker) {
    const struct {
        int level;
        int page;
        const char* tile; // the tile under the marker, none above the list
    } cases[] = {{1, 1, "Tile1"}, {25, 3, "Tile5"}, {70, 7, "Tile10"}, {75, 7, nullptr}};
    for (const auto& c : cases) {
        LobbySession game(resources.path());
        PlayerGlobalData::PlayerCurrentLevel(c.level);
        auto* list = Open<DaTingPlayerLevelCtrl>(game, "Prefabs/Test/PlayerLevelList");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->_nowPage, c.page) << c.level;
        const engine::Object* shown = list->_showQueue.front().obj.Get();
        ASSERT_NE(shown, nullptr);
        int markers = 0;
        for (int tile = 1; tile <= 10; ++tile) {
            const engine::Object* marker =
                shown->Find("Level/Tile" + std::to_string(tile) + "/PlayerHeadPic");
            if (marker != nullptr && marker->ActiveInHierarchy()) {
                ++markers;
                // When no marker is expected the right side is an empty string, so any visible
                // marker fails here as well as in the count below.
                EXPECT_EQ("Tile" + std::to_string(tile), std::string(c.tile != nullptr ? c.tile : ""))
                    << c.level;
            }
        }
        EXPECT_EQ(markers, c.tile != nullptr ? 1 : 0) << c.level;
        if (c.tile != nullptr) {
            const auto* picture = shown->Find(std::string("Level/") + c.tile + "/PlayerHeadPic/HeadPic/Image")
                                      ->GetComponent<engine::Image>();
            ASSERT_NE(picture, nullptr);
            EXPECT_NE(picture->sprite, nullptr) << "the marker shows the player's picture";
        }
        ExpectPasses(game.player().ExpectActive(std::string(levels) + "/Left", c.page > 1));
        ExpectPasses(game.player().ExpectActive(std::string(levels) + "/Right", c.page < 7));
    }
}

// Page 2 holds levels 11 to 20. For a player at level 12, tiles 1 and 2 are open and tile 3, level
// 13, is the first locked one.
TEST_F(LobbyLists, OnlyTheOpenLevelsAreChosenAndAReusedPageAnswersOnce) {
    LobbySession game(resources.path());
    PlayerGlobalData::PlayerCurrentLevel(12);
    auto* list = Open<DaTingPlayerLevelCtrl>(game, "Prefabs/Test/PlayerLevelList");
    ASSERT_NE(list, nullptr);
    auto& player = game.player();
    // Looks up the front page at each call, so the path stays right after the list has turned and
    // shows another object.
    const auto shownTile = [list](int tile, const char* part) {
        return list->_showQueue.front().obj->Path() + "/Level/Tile" + std::to_string(tile) + "/" + part;
    };
    ASSERT_EQ(list->_nowPage, 2);
    ExpectPasses(player.ExpectActive(shownTile(2, "Canuse"), true));
    ExpectPasses(player.ExpectActive(shownTile(3, "NoCanuse"), true));
    ExpectPasses(player.ExpectActive(shownTile(3, "Canuse"), false));

    std::size_t clicks = game.CountSounds(click);
    ExpectPasses(player.Click(shownTile(5, "NoCanuse")));
    // A locked tile still answers with the click sound, though it chooses no level.
    EXPECT_EQ(game.CountSounds(click), clicks + 1);
    EXPECT_EQ(PlayerGlobalData::gameNowPlaySmallLevel, 0) << "a locked level changes nothing";

    ExpectPasses(player.Click(shownTile(1, "Canuse")));
    EXPECT_EQ(PlayerGlobalData::gameNowPlaySmallLevel, 11);
    EXPECT_EQ(PlayerGlobalData::gameNowPlayLevel, 2);

    // Page 1, then back to page 2, whose object comes from the pool.
    player.Wait(0.6);
    ExpectPasses(player.Click(std::string(levels) + "/Left"));
    player.Wait(0.6);
    ExpectPasses(player.Click(std::string(levels) + "/Right"));
    player.Wait(0.6);
    ASSERT_EQ(list->_nowPage, 2);
    EXPECT_FALSE(list->_canUsePageObj.empty()) << "page 1 waits in the pool";
    // Counted again here because the presses since the first count have played sounds of their
    // own.
    clicks = game.CountSounds(click);
    ExpectPasses(player.Click(shownTile(2, "Canuse")));
    // If reusing a page added its click handlers a second time, one press would be answered twice
    // and the count would rise by 2.
    EXPECT_EQ(game.CountSounds(click), clicks + 1) << "a reused page answers once";
    EXPECT_EQ(PlayerGlobalData::gameNowPlaySmallLevel, 12);
}

TEST_F(LobbyLists, ANewLevelListStartsOnThePageLastShown) {
    LobbySession game(resources.path());
    auto* list = Open<DaTingPlayerLevelCtrl>(game, "Prefabs/Test/PlayerLevelList");
    ASSERT_NE(list, nullptr);
    auto& player = game.player();
    // Three presses lead from page 1 to page 4, each after the half-second lock has run out.
    for (int page = 2; page <= 4; ++page) {
        player.Wait(0.6);
        ExpectPasses(player.Click(std::string(levels) + "/Right"));
    }
    ASSERT_EQ(list->_nowPage, 4);
    // From here on the pointer in list must not be used. The frame that follows lets the old
    // screen go before a new one takes the same path.
    game.engine().GetScene().Destroy(player.Find(levels));
    player.Frames(1);
    engine::Object* again = game.engine().Instantiate("Prefabs/Test/PlayerLevelList", UIManager::UIRoot());
    player.Frames(2);
    // The first list is gone, so the page number must have been kept outside the component.
    EXPECT_EQ(again->GetComponent<DaTingPlayerLevelCtrl>()->_nowPage, 4);
}

TEST_F(LobbyLists, EveryButtonOfTheOldLobbyListOpensTheVideoPokerLobby) {
    LobbySession game(resources.path());
    auto* list = Open<VideoPukerDatingUICtrl>(game, "Prefabs/Test/OldLobbyList");
    ASSERT_NE(list, nullptr);
    for (int button = 1; button <= 5; ++button) {
        // Entering the game has already opened the lobby page, and each button opens it again.
        // Closing it first makes its presence below proof that this button worked.
        UIManager::instance().Close(UIType::VPMainPage, true, false);
        game.player().Frames(1);
        const std::size_t clicks = game.CountSounds(click);
        ExpectPasses(game.player().Click("Canvas/UIRoot/OldLobbyList/Content/LevelContent/LevelList/Game" +
                                         std::to_string(button)));
        EXPECT_EQ(game.CountSounds(click), clicks + 1);
        EXPECT_EQ(GameTypeMannager::gamePlayType, GamePalyType::VideoPokers) << button;
        ExpectPasses(game.player().ExpectActive(lobbyPage, true));
    }
    UIManager::instance().Close(UIType::VPMainPage, true, false);
    game.player().Frames(1);
    list->EndGuide(4); // asks for the next older guide, the message, over the list
    // Ending the guide with 4 must not open the lobby, while ending it with 1, just below, must.
    EXPECT_EQ(game.player().Find(lobbyPage), nullptr);
    list->EndGuide(1);
    game.player().Frames(1);
    ExpectPasses(game.player().ExpectActive(lobbyPage, true));
}

TEST_F(LobbyLists, TheMoreGamesPopupShowsEightIconsThatOpenTheirLinks) {
    LobbySession game(resources.path());
    game.EnterFromTheTermsGate();
    auto& player = game.player();
    UIManager::instance().OpenUI(UIType::VideoPukerMoreGames);
    const std::string content = "Canvas/UIRoot/MoreGameUI/Content/IconList/Viewport/Content";
    player.Frames(2);
    // The icons stay hidden while the popup opens and must be visible about 0.45 seconds later.
    ExpectPasses(player.ExpectActive(content, false));
    player.Wait(0.45);
    ExpectPasses(player.ExpectActive(content, true));
    const engine::Object* row = player.Find(content);
    // The hidden template is child 0 and the eight icons made from it follow, so child i carries
    // the sprite icon1 to icon8 with the same number.
    ASSERT_EQ(row->ChildCount(), 9U);
    EXPECT_FALSE(row->Child(0)->ActiveSelf()) << "the template is hidden";
    for (std::size_t i = 1; i <= 8; ++i) {
        EXPECT_TRUE(row->Child(i)->ActiveSelf());
        EXPECT_EQ(row->Child(i)->GetComponent<engine::Image>()->SpriteName(), "icon" + std::to_string(i));
    }
    const auto& links = MoreGameUICtrl::_iconMarketPaths();
    ASSERT_EQ(links.size(), 8U);
    const std::size_t clicks = game.CountSounds(click);
    // The icon index counts from 0, unlike the child and sprite numbers above: 2 opens the third
    // link.
    player.Find("Canvas/UIRoot/MoreGameUI")->GetComponent<MoreGameUICtrl>()->OnClickIcon(2);
    EXPECT_EQ(game.engine().GetSystem<engine::OsServices>()->RecordedLinks().back(), links[2]);
    EXPECT_EQ(game.CountSounds(click), clicks) << "an icon plays no sound";
    ExpectPasses(player.ExpectActive("Canvas/UIRoot/MoreGameUI", true));

    ExpectPasses(player.Click("Canvas/UIRoot/MoreGameUI/Content/Close"));
    // Measured against the count taken before the icon was pressed, so the one added sound belongs
    // to the close button.
    EXPECT_EQ(game.CountSounds(click), clicks + 1);
    player.Wait(0.25);
    // Closing takes time: the popup is still there after 0.25 seconds and gone 0.1 seconds later.
    ExpectPasses(player.ExpectActive("Canvas/UIRoot/MoreGameUI", true));
    player.Wait(0.1);
    EXPECT_EQ(player.Find("Canvas/UIRoot/MoreGameUI"), nullptr);
}

} // namespace
