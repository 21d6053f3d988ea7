// The video poker tutorial as a new player meets it: from the terms gate into the lobby, onto
// the table in room 1 and through one guided round.
#include "LobbySession.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/core/Object.h"
#include "engine/store/Prefs.h"
#include "engine/ui/ScrollSnap.h"
#include "lobby/catalogue/LevelMapUICtrl.h"
#include "poker/rules/HandDetector.h"
#include "poker/rules/PayoutController.h"
#include "poker/table/GamePanel.h"
#include "poker/table/MultiPokerListController.h"
#include "poker/table/PokerListCtrl.h"
#include "poker/table/UIPoker.h"
#include "poker/table/round/GameManager.h"
#include "tutorials/HightLinghtMask.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using lobbytest::ExpectPasses;
using lobbytest::LobbySession;
using lobbytest::Tile;

constexpr const char* panel = "Canvas/UIRoot/VideoPokerGuidePanel";
constexpr const char* table = "Canvas/UIRoot/GameMultiVPPanel";
constexpr const char* dealButton = "Canvas/UIRoot/GameMultiVPPanel/Bottom/DealDraw";

std::string Step(const std::string& part) {
    return std::string(panel) + "/" + part;
}

struct Box {
    engine::Vector2 min;
    engine::Vector2 max;
};

Box Ordered(engine::Vector2 a, engine::Vector2 b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

// An object's rectangle in world space, where the pointer presses.
Box BoxOf(const engine::Object& object) {
    return Ordered(object.TransformPoint(object.RectMin()),
                   object.TransformPoint(object.RectMin() + object.RectSize()));
}

// The hole as the overlay draws it: the inner corners of its holed mesh, in world space.
std::optional<Box> DrawnHole(const HightLinghtMask& overlay) {
    const engine::Mesh& mesh = overlay.CurrentMesh();
    if (mesh.VertexCount() != 8) {
        return std::nullopt;
    }
    return Ordered(overlay.Owner().TransformPoint(mesh.vertices[4]),
                   overlay.Owner().TransformPoint(mesh.vertices[6]));
}

class VideoPokerGuide : public ::testing::Test {
protected:
    VideoPokerGuide() : game(ORVANTA_RESOURCE_DIR, false) {}

    engine::SceneDriver& player() { return game.player(); }
    engine::Object& At(const std::string& path) {
        engine::Object* found = player().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    HightLinghtMask& Overlay(const std::string& path) { return *At(path).GetComponent<HightLinghtMask>(); }

    void ExpectHoleOver(const std::string& overlay, const std::string& target) {
        const std::optional<Box> hole = DrawnHole(Overlay(overlay));
        ASSERT_TRUE(hole.has_value()) << overlay << " draws no hole";
        const Box wanted = BoxOf(At(target));
        for (const auto& [got, want] : {std::pair{hole->min, wanted.min}, std::pair{hole->max, wanted.max}}) {
            EXPECT_NEAR(got.x, want.x, 0.5) << overlay << " over " << target;
            EXPECT_NEAR(got.y, want.y, 0.5) << overlay << " over " << target;
        }
    }

    // Into the lobby; step 0 has opened and typed its offer.
    void EnterAndReadTheOffer() {
        game.EnterFromTheTermsGate();
        ExpectPasses(player().ExpectActive(Step("Hint_1"), true));
        player().Wait(2.1);
        ExpectPasses(player().ExpectActive(Step("Hint_1/TexBox/Yes"), true));
    }

    // Step 0 answered Yes, step 1's button pressed: the table in room 1, step 2 shown.
    void TakeTheTutorialToTheTable() {
        EnterAndReadTheOffer();
        ExpectPasses(player().Click(Step("Hint_1/TexBox/Yes")));
        player().Wait(0.5);
        ExpectPasses(player().Click(Step("Hint_2/Button")));
        player().Wait(0.6);
        ExpectPasses(player().ExpectActive(table, true));
        ExpectPasses(player().ExpectActive(Step("Hint_3"), true));
    }

    // Step 2's button: the tutorial deal, its cards turned; step 3 opens.
    void DealTheTutorialHand() {
        ExpectPasses(player().Click(Step("Hint_3/Step/Point/Button")));
        WaitUntilActive(Step("Hint_4"));
    }

    // Frame by frame until the object shows, at most `limit` seconds.
    void WaitUntilActive(const std::string& path, double limit = 10) {
        for (double waited = 0; waited < limit; waited += engine::SceneDriver::frameTime) {
            const engine::Object* found = player().Find(path);
            if (found != nullptr && found->ActiveInHierarchy()) {
                return;
            }
            player().Frames(1);
        }
        ADD_FAILURE() << path << " did not show within " << limit << " s";
    }

    LobbySession game;
};

TEST_F(VideoPokerGuide, TheFirstRoundIsLedFromTheLobbyThroughADealAndADraw) {
    game.EnterFromTheTermsGate();
    auto& player = this->player();

    // Step 0 types its offer before it shows its answers; the lobby under it takes no press.
    ExpectPasses(player.ExpectActive(Step("Hint_1"), true));
    ExpectPasses(player.ExpectActive(Step("Hint_1/TexBox/Yes"), false));
    player.Wait(2.1);
    ExpectPasses(player.ExpectActive(Step("Hint_1/TexBox/Yes"), true));
    ExpectPasses(player.ExpectActive(Step("Hint_1/TexBox/No"), true));
    EXPECT_NE(player.TextAt(Step("Hint_1/TexBox/Text")).value_or(""), "");
    ExpectPasses(player.Click(Tile(1)));
    player.Wait(0.3);
    EXPECT_EQ(player.Find(table), nullptr) << "the offer covers the catalogue";

    // Step 1 frames tile 1; another tile takes no press, the step's button opens room 1.
    ExpectPasses(player.Click(Step("Hint_1/TexBox/Yes")));
    player.Frames(2);
    ExpectPasses(player.ExpectActive(Step("Hint_1"), false));
    ExpectPasses(player.ExpectActive(Step("Hint_2"), true));
    ExpectHoleOver(Step("Hint_2"), Tile(1));
    ExpectPasses(player.Click(Tile(2)));
    player.Wait(0.3);
    EXPECT_EQ(player.Find(table), nullptr);
    ExpectPasses(player.Click(Step("Hint_2/Button")));
    player.Frames(2);
    ExpectPasses(player.ExpectActive(table, true));
    EXPECT_EQ(player.Find(lobbytest::lobbyPage), nullptr);
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, 1);

    // Step 2, 0.4 s after the table is shown, frames Deal, with its own button over it; the
    // table's other buttons under the overlay take no press.
    player.Wait(0.5);
    ExpectPasses(player.ExpectActive(Step("Hint_3"), true));
    ExpectHoleOver(Step("Hint_3/DealHigheMask"), dealButton);
    ExpectHoleOver(Step("Hint_3/DealHigheMask"), Step("Hint_3/Step/Point/Button"));
    const std::int64_t balance = PlayerGlobalData::PlayerDollarCount();
    const int coins = GameManager::m_BetMulti();
    ExpectPasses(player.Click(std::string(table) + "/Bottom/Bet1"));
    ExpectPasses(player.Click(std::string(table) + "/Bottom/Back"));
    player.Wait(0.3);
    ExpectPasses(player.ExpectActive(table, true));
    EXPECT_EQ(GameManager::m_BetMulti(), coins);
    EXPECT_EQ(GamePanel::instance->Phase(), GamePanel::RoundPhase::Ready);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), balance);

    // The step's button deals the tutorial hand, and the table holds its pair of aces.
    ExpectPasses(player.Click(Step("Hint_3/Step/Point/Button")));
    const std::int64_t stake = GameManager::totalBet();
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), balance - stake);
    WaitUntilActive(Step("Hint_4"));
    ASSERT_EQ(GamePanel::instance->Phase(), GamePanel::RoundPhase::Holding);
    const PokerListCtrl& main = *MultiPokerListController::instance->pokerList_MainCtrl;
    const std::vector<int> dealt = [&main] {
        std::vector<int> codes;
        for (const auto& card : main.GetPokerNumbers()) {
            codes.push_back(Card::CardToPokerNum(*card));
        }
        return codes;
    }();
    EXPECT_EQ(dealt, GamePanel::GuideHand);
    for (int position = 0; position < 5; ++position) {
        EXPECT_EQ(main.Item(position)->selected(), position == 0 || position == 2) << position;
    }

    // Step 3: first the whole table dimmed, then card 0, card 2 and the Draw button.
    ExpectPasses(player.ExpectActive(Step("Hint_4"), true));
    EXPECT_FALSE(DrawnHole(Overlay(Step("Hint_4/DrawHightMask"))).has_value());
    const std::string cards = std::string(table) + "/PokerLists/PokerLists 5 Mode/PokerList Mode/Poker";
    player.Wait(2.5);
    player.Frames(1); // the overlay notices a moved hole in its next frame
    ExpectHoleOver(Step("Hint_4/DrawHightMask"), cards + "0");
    ExpectPasses(player.ExpectActive(Step("Hint_4/Step/DrawPoint"), false));
    player.Wait(1);
    player.Frames(1);
    ExpectHoleOver(Step("Hint_4/DrawHightMask"), cards + "2");
    ExpectPasses(player.Click(dealButton));
    player.Wait(0.3);
    EXPECT_EQ(GamePanel::instance->Phase(), GamePanel::RoundPhase::Holding) << "the overlay covers Draw";
    player.Wait(0.7);
    ExpectHoleOver(Step("Hint_4/DrawHightMask"), dealButton);
    ExpectPasses(player.ExpectActive(Step("Hint_4/Step/DrawPoint"), true));
    ExpectPasses(player.ExpectActive(Step("Hint_4/Step/CardPoint"), false));

    // Its button draws; every hand is paid to the cent.
    ExpectPasses(player.Click(Step("Hint_4/Step/DrawPoint/Button")));
    WaitUntilActive(Step("Hint_5"));
    ASSERT_EQ(GamePanel::instance->Phase(), GamePanel::RoundPhase::Paid);
    const auto paytable = *PlayerGlobalData::PayoutConfigMode;
    HandDetector::instance().SetPayoutConfig(paytable);
    std::int64_t paid = 0;
    for (const PokerListCtrl* row : MultiPokerListController::instance->GetTotalPokerLineCtrl()) {
        paid += paytable->GetCentsFromPM(*HandDetector::instance().GetHandPokerUnion(row->GetPokerNumbers()),
                                         GameManager::m_BetMulti(), GameManager::m_BetBase);
    }
    EXPECT_GE(paid, GameManager::m_BetBase * 5) << "the main hand keeps its pair of aces at least";
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), balance - stake + paid);

    // Step 4: the closing message; Continue after 2 s ends the line and closes the panel.
    ExpectPasses(player.ExpectActive(Step("Hint_5"), true));
    ExpectPasses(player.ExpectActive(Step("Hint_5/People2/TexBox/Continue"), false));
    player.Wait(2.1);
    ExpectPasses(player.ExpectActive(Step("Hint_5/People2/TexBox/Continue"), true));
    EXPECT_FALSE(PrefsKeys::LineKey.Get("VideoPokers"));
    ExpectPasses(player.Click(Step("Hint_5/People2/TexBox/Continue")));
    player.Frames(2);
    EXPECT_EQ(engine::Prefs::GetInt("VideoPokersLineKey"), 1);
    EXPECT_EQ(player.Find(panel), nullptr);
    player.Wait(4); // the 6-second close finds the line ended and does nothing more
    EXPECT_EQ(player.Find(panel), nullptr);
}

TEST_F(VideoPokerGuide, NoAtTheOfferEndsTheLineAndLeavesTheCatalogueUsable) {
    EnterAndReadTheOffer();
    ExpectPasses(player().Click(Step("Hint_1/TexBox/No")));
    player().Frames(2);
    EXPECT_EQ(engine::Prefs::GetInt("VideoPokersLineKey"), 1);
    EXPECT_EQ(player().Find(panel), nullptr);
    ExpectPasses(player().Click(Tile(3)));
    player().Wait(1);
    ExpectPasses(player().ExpectActive(table, true));
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, 3);
    EXPECT_EQ(player().Find(panel), nullptr) << "the table asks for no step once the line is over";
}

TEST_F(VideoPokerGuide, TheClosingMessageLeftAloneEndsTheLineAfterSixSeconds) {
    TakeTheTutorialToTheTable();
    DealTheTutorialHand();
    WaitUntilActive(Step("Hint_4/Step/DrawPoint"));
    ExpectPasses(player().Click(Step("Hint_4/Step/DrawPoint/Button")));
    WaitUntilActive(Step("Hint_5"));
    player().Wait(5.8);
    EXPECT_FALSE(PrefsKeys::LineKey.Get("VideoPokers"));
    ExpectPasses(player().ExpectActive(Step("Hint_5"), true));
    player().Wait(0.3);
    EXPECT_TRUE(PrefsKeys::LineKey.Get("VideoPokers"));
    player().Frames(1);
    EXPECT_EQ(player().Find(panel), nullptr);
    // The table plays on as usual.
    ExpectPasses(player().Click(dealButton));
    player().Frames(1);
    EXPECT_EQ(GamePanel::instance->Phase(), GamePanel::RoundPhase::Dealing);
}

// Leaving the table while step 3 runs: the step goes with it and blocks nothing; the line is
// still open, so the lobby offers it again and step 2 comes back on the table.
TEST_F(VideoPokerGuide, LeavingTheTableDuringTheDrawStepLeavesNothingBlocking) {
    TakeTheTutorialToTheTable();
    DealTheTutorialHand();
    player().Wait(1);
    GameTypeMannager::instance().OpenDating(false, {});
    UIManager::instance().Close(UIType::GameMultiVPPanel, true, false);
    player().Frames(2);
    ExpectPasses(player().ExpectActive(Step("Hint_4"), false));
    player().Wait(4); // the step's remaining phases never come
    ExpectPasses(player().ExpectActive(Step("Hint_4"), false));
    ExpectPasses(player().ExpectActive(Step("Hint_4/Step/DrawPoint"), false));
    EXPECT_FALSE(PrefsKeys::LineKey.Get("VideoPokers"));

    ExpectPasses(player().ExpectActive(Step("Hint_1"), true));
    player().Wait(2.1);
    ExpectPasses(player().Click(Step("Hint_1/TexBox/Yes")));
    player().Wait(0.5);
    ExpectPasses(player().Click(Step("Hint_2/Button")));
    player().Wait(0.6);
    ExpectPasses(player().ExpectActive(Step("Hint_3"), true));
    ExpectHoleOver(Step("Hint_3/DealHigheMask"), dealButton);
}

// A catalogue left on another page is brought back to the first, so the framed tile is seen.
TEST_F(VideoPokerGuide, TheFirstTileIsFramedAlsoAfterPaging) {
    PlayerGlobalData::LastPageId(2);
    EnterAndReadTheOffer();
    EXPECT_EQ(LevelMapUICtrl::instance->levelListSnap->CurrentPage(), 2);
    ExpectPasses(player().Click(Step("Hint_1/TexBox/Yes")));
    player().Wait(1);
    EXPECT_EQ(LevelMapUICtrl::instance->levelListSnap->CurrentPage(), 0);
    ExpectHoleOver(Step("Hint_2"), Tile(1));
    const Box tile = BoxOf(At(Tile(1)));
    EXPECT_GE(tile.min.x, 0);
    EXPECT_LE(tile.max.x, 1334) << "tile 1 is on the screen";
    ExpectPasses(player().Click(Step("Hint_2/Button")));
    player().Frames(2);
    EXPECT_EQ(PlayerGlobalData::VP_RoomIndex, 1);
}

// Played through once, the tutorial is never shown again, in the lobby or on the table.
TEST(VideoPokerGuideRuns, AFinishedLineShowsNoGuideOnTheNextRun) {
    engine::testing::TempFolder data;
    {
        engine::testing::GameSession first(data.path, ORVANTA_RESOURCE_DIR,
                                           engine::testing::GameSession::Player::New);
        first.player().Wait(0.2);
        ExpectPasses(first.player().Click("Canvas/UIRoot/WelcomeUI/Content/Accept"));
        first.player().Wait(5.5);
        ExpectPasses(first.player().Click(Step("Hint_1/TexBox/No")));
        first.player().Frames(2);
    }
    engine::testing::GameSession second(data.path, ORVANTA_RESOURCE_DIR,
                                        engine::testing::GameSession::Player::New);
    second.player().Wait(3.5);
    ExpectPasses(second.player().ExpectActive(lobbytest::lobbyPage, true));
    EXPECT_EQ(second.player().Find(panel), nullptr);
    ExpectPasses(second.player().Click(Tile(1)));
    second.player().Wait(1);
    ExpectPasses(second.player().ExpectActive(table, true));
    EXPECT_EQ(second.player().Find(panel), nullptr);
}

// A new player is asked the advert consent first; the tutorial's offer waits for the answer.
class ConsentBeforeTheOffer : public ::testing::TestWithParam<const char*> {};

constexpr const char* consentForm = "Canvas/UIRoot/ConsentForm";

// From the terms gate into the lobby, with the consent form up.
void EnterWithTheConsentAsked(engine::testing::GameSession& game) {
    game.player().Wait(0.2);
    ExpectPasses(game.player().Click(lobbytest::termsAccept));
    game.player().Wait(3.2);
    ExpectPasses(game.player().ExpectActive(lobbytest::lobbyPage, true));
    ExpectPasses(game.player().ExpectActive(consentForm, true));
}

void ExpectNoOffer(engine::testing::GameSession& game) {
    const engine::Object* offer = game.player().Find(Step("Hint_1"));
    EXPECT_TRUE(offer == nullptr || !offer->ActiveInHierarchy()) << "the offer shows under the consent form";
}

void ExpectTheOfferTyped(engine::testing::GameSession& game) {
    ExpectPasses(game.player().ExpectActive(Step("Hint_1"), true));
    game.player().Wait(2.1);
    ExpectPasses(game.player().ExpectActive(Step("Hint_1/TexBox/Yes"), true));
    ExpectPasses(game.player().ExpectActive(Step("Hint_1/TexBox/No"), true));
}

TEST_P(ConsentBeforeTheOffer, TheOfferWaitsForTheConsentsAnswer) {
    engine::testing::TempFolder data;
    engine::testing::GameSession game(data.path, ORVANTA_RESOURCE_DIR,
                                      engine::testing::GameSession::Player::New, true);
    EnterWithTheConsentAsked(game);
    ExpectNoOffer(game);
    game.player().Wait(5);
    ExpectNoOffer(game);
    ExpectPasses(game.player().Click(std::string(consentForm) + "/Content/" + GetParam()));
    game.player().Wait(0.2);
    EXPECT_EQ(game.player().Find(consentForm), nullptr);
    ExpectTheOfferTyped(game);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentBeforeTheOffer, ::testing::Values("Allow", "Refuse"));

// A player who answered the consent in an earlier run, and has not answered the offer yet,
// gets the offer as soon as the lobby starts.
TEST(ConsentBeforeTheOfferRuns, AnAnswerFromAnEarlierRunLetsTheOfferShowAtOnce) {
    engine::testing::TempFolder data;
    {
        engine::testing::GameSession first(data.path, ORVANTA_RESOURCE_DIR,
                                           engine::testing::GameSession::Player::New, true);
        EnterWithTheConsentAsked(first);
        ExpectPasses(first.player().Click(std::string(consentForm) + "/Content/Allow"));
        first.player().Frames(2);
    }
    engine::testing::GameSession second(data.path, ORVANTA_RESOURCE_DIR,
                                        engine::testing::GameSession::Player::New, true);
    second.player().Wait(3.5);
    ExpectPasses(second.player().ExpectActive(lobbytest::lobbyPage, true));
    EXPECT_EQ(second.player().Find(consentForm), nullptr);
    ExpectTheOfferTyped(second);
}

} // namespace
