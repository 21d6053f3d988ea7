// The video round's extra balls, its purchases and its tutorial gate, played in the real game.
#include "engine/json/Json.h"
#include "scenes/bingo/VideoBingoPlayer.h"

#include "bingo/shop/BingoShopUICtrl.h"
#include "bingo/video/BingoGuideSeam.h"
#include "monetisation/purchase/IAPGoods.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"
#include "platform/SandboxStore.h"
#include "platform/StandInMode.h"
#include "support/LogCapture.h"

#include <fstream>
#include <set>
#include <sstream>

using namespace video_scenes;
using BingoTime::GameState;
using BingoTime::ItemType;
using BingoTime::PlayerDataMannager;

namespace {

// Puts an extra-ball item on a called cell of card 1 and taps it; false when none is free.
bool DaubExtraBallItem(VideoBingoPlayer& bingo) {
    auto* live = VideoBingoPlayer::Round();
    const auto cell =
        VideoBingoPlayer::CellWhere(1, [live](int n) { return live->CheckIsSelectInTarget(n); });
    if (!cell) {
        return false;
    }
    VideoBingoPlayer::Card(1)->gird()->Node(*cell)->SetNodeItemType(ItemType::AddBall_1, true);
    bingo.Tap(1, *cell);
    return VideoBingoPlayer::IsDaubed(1, *cell);
}

// An extra-ball item during the calls makes the list one longer; after the run-out its ball is
// called shortly and the 45-second window starts again.
TEST(VideoBingoExtraBall, AnItemAddsABallDuringTheCallsAndAfterTheRunOut) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    VideoBingoPlayer::SetStocks({}, 0);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.PlayRound(1);
    auto* live = VideoBingoPlayer::Round();
    bool daubed = false;
    bingo.WaitUntil([&bingo, &daubed] { return daubed = daubed || DaubExtraBallItem(bingo); }, 60);
    EXPECT_EQ(live->caller().BingoNumbers().size(), 30u);
    const std::vector<int>& list = live->caller().BingoNumbers();
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << "no number twice";

    bingo.WaitForRunOut();
    bingo.player().Wait(10);
    EXPECT_NEAR(live->SecondsLeft(), 45 - 12.1, 0.2);
    const std::size_t called = VideoBingoPlayer::Called();
    EXPECT_TRUE(VideoBingoPlayer::Hud()->AddBallOfferOnShow());
    ASSERT_TRUE(DaubExtraBallItem(bingo));
    EXPECT_EQ(live->caller().BingoNumbers().size(), 31u);
    // The offer on show joins the rack like a ball and sells nothing there.
    EXPECT_FALSE(VideoBingoPlayer::Hud()->AddBallOfferOnShow());
    ExpectPasses(bingo.player().Click(At(hud, "BallContaner/AddBallOffer")));
    EXPECT_FALSE(bingo.IsOpen(At(overlay, "BuyAddBall")));
    bingo.player().Wait(0.6);
    EXPECT_EQ(VideoBingoPlayer::Called(), called + 1);
    EXPECT_NEAR(live->SecondsLeft(), 45, 0.2) << "the window starts again";

    // After the end an extra-ball item adds nothing.
    ExpectPasses(bingo.player().Click(At(hud, "GameTime/EndButton")));
    live->ToolsAddBingoNumber(1);
    EXPECT_EQ(live->caller().BingoNumbers().size(), 31u);
}

// The rocket's sweep daubs an extra-ball item without adding a ball.
TEST(VideoBingoExtraBall, TheRocketsSweepAddsNoBall) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    VideoBingoPlayer::SetStocks({}, 0);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.PlayRound(4);
    auto* live = VideoBingoPlayer::Round();
    bingo.WaitForRunOut();
    // Every open cell of the hidden cards carries the item, so the rocket's line holds some.
    for (int id = 3; id <= 4; ++id) {
        for (auto& cell : VideoBingoPlayer::Card(id)->gird()->allNewGirdNodes()) {
            if (!cell.IsSelected()) {
                cell.SetNodeItemType(ItemType::AddBall_1, false);
            }
        }
    }
    live->UseHuoJian();
    bingo.player().Wait(3.5);
    EXPECT_EQ(live->caller().BingoNumbers().size(), 29u);
}

// Bought balls: the offer opens the popup, one purchase at a time, the clock stands while the
// store asks, then three numbers the list lacks are appended, ready-go plays and calls resume.
TEST(VideoBingoPurchase, BoughtBallsAreAppendedAndCallingResumes) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    VideoBingoPlayer::SetStocks({}, 0);
    SandboxStore::instance().SetMode(StandInMode::Scripted);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.PlayRound(2);
    auto* live = VideoBingoPlayer::Round();
    bingo.WaitForRunOut();
    bingo.player().Wait(1.5);
    ExpectPasses(bingo.player().Click(At(hud, "Ball/AddBallOffer")));
    bingo.player().Wait(0.4);
    EXPECT_TRUE(bingo.IsOpen(At(overlay, "BuyAddBall")));

    // A cancel lets the player try again.
    ExpectPasses(bingo.player().Click(At(overlay, "BuyAddBall/content/Buy")));
    ASSERT_TRUE(SandboxStore::instance().AnswerPayment(false));
    bingo.player().Frames(3);
    EXPECT_FALSE(VideoBingoPlayer::Overlay()->PurchasePending());

    ExpectPasses(bingo.player().Click(At(overlay, "BuyAddBall/content/Buy")));
    ExpectPasses(bingo.player().Click(At(overlay, "BuyAddBall/content/Buy")));
    EXPECT_TRUE(StoreInAppPurchManager::instance().IsPending(IAPGoods::videoThreeBall));
    const double left = live->SecondsLeft();
    bingo.player().Wait(3);
    EXPECT_DOUBLE_EQ(live->SecondsLeft(), left) << "the clock stands while the store asks";
    ExpectPasses(bingo.player().Click(At(hud, "GameTime/EndButton")));
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::PlayIng) << "the round cannot be left";

    const std::vector<int> before = live->caller().BingoNumbers();
    ASSERT_TRUE(SandboxStore::instance().AnswerPayment(true));
    bingo.player().Frames(3);
    EXPECT_FALSE(SandboxStore::instance().PaymentAwaitingAnswer()) << "one purchase only";
    bingo.player().Wait(1.1);
    const std::vector<int>& after = live->caller().BingoNumbers();
    ASSERT_EQ(after.size(), before.size() + 3);
    for (std::size_t i = before.size(); i < after.size(); ++i) {
        EXPECT_EQ(std::count(before.begin(), before.end(), after[i]), 0) << after[i];
    }
    EXPECT_TRUE(bingo.IsOpen(At(overlay, "All/ReadGo")));
    EXPECT_TRUE(VideoBingoPlayer::Overlay()->board().IsShown());
    EXPECT_FALSE(bingo.IsOpen(At(hud, "GameTime")));
    const std::size_t called = VideoBingoPlayer::Called();
    bingo.player().Wait(1.1);
    EXPECT_EQ(VideoBingoPlayer::Called(), called + 1);
    bingo.player().Wait(6.1);
    EXPECT_EQ(VideoBingoPlayer::Called(), called + 3);
    EXPECT_TRUE(bingo.IsOpen(At(hud, "GameTime"))) << "the three balls run out too";
    bingo.player().Wait(4);
    EXPECT_FALSE(bingo.IsOpen(At(hud, "Ball/AddBallOffer"))) << "the offer is made once";
}

// A bought rocket completes one line on every card, on every page, and the round goes on.
TEST(VideoBingoPurchase, ABoughtRocketCompletesALinePerCardAndTheRoundGoesOn) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    VideoBingoPlayer::SetStocks({}, 0);
    SandboxStore::instance().SetMode(StandInMode::Scripted);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.PlayRound(4);
    bingo.WaitForRunOut();
    ExpectPasses(bingo.player().Click(At(overlay, "HuoJianEffect/HuoJian")));
    ExpectPasses(bingo.player().Click(At(overlay, "BuyHuoJian/content/Buy")));
    EXPECT_TRUE(StoreInAppPurchManager::instance().IsPending(IAPGoods::videoRocket));
    std::array<std::size_t, 4> lines{};
    for (int id = 1; id <= 4; ++id) {
        lines[static_cast<std::size_t>(id - 1)] =
            VideoBingoPlayer::Card(id)->GetBingShapeByState(BingoTime::ItemState::Selected).size();
    }
    ASSERT_TRUE(SandboxStore::instance().AnswerPayment(true));
    bingo.player().Wait(3.5);
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(VideoBingoPlayer::Card(id)->GetBingShapeByState(BingoTime::ItemState::Selected).size(),
                  lines[static_cast<std::size_t>(id - 1)] + 1)
            << "card " << id;
    }
    EXPECT_FALSE(bingo.IsOpen(At(overlay, "HuoJianEffect/HuoJian")));
    bingo.player().Wait(6);
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::PlayIng);
    EXPECT_FALSE(bingo.IsOpen(summary));
}

// The add-power button of a round without power-ups opens the power-up shop, whose close loads
// what was bought into the meter.
TEST(VideoBingoPurchase, TheAddPowerButtonOpensTheShopWhoseCloseLoadsTheMeter) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    VideoBingoPlayer::SetStocks({}, 0);
    PlayerGlobalData::PlayerCoinCount(10000);
    bingo.PlayRound(2);
    ASSERT_NE(VideoBingoPlayer::Round(), nullptr);
    EXPECT_EQ(VideoBingoPlayer::Round()->CurrentUseToolsType(), ItemType::None);
    ExpectPasses(bingo.player().Click(At(hud, "Power/PowerTip/NoPower/AddPowerButton")));
    bingo.player().Wait(0.6);
    BingoTime::BingoShopUICtrl* shop = BingoTime::BingoShopUICtrl::instance.Get();
    ASSERT_NE(shop, nullptr);
    ASSERT_FALSE(shop->onBuyFinish.IsEmpty()) << "the HUD asks to hear of the close";
    shop->onBuyFinish.Invoke();
    EXPECT_EQ(VideoBingoPlayer::Round()->CurrentUseToolsType(), ItemType::None)
        << "nothing bought, nothing loaded";
    PlayerDataMannager::ChangeToolsCount(ItemType::AutoSelect1, 2, true);
    shop->onBuyFinish.Invoke();
    EXPECT_EQ(VideoBingoPlayer::Round()->CurrentUseToolsType(), ItemType::AutoSelect1);
}

// A bought success that finds no round grants nothing and says so.
TEST(VideoBingoPurchase, BallsBoughtAfterTheRoundIsGoneAddNothing) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    SandboxStore::instance().SetMode(StandInMode::Scripted);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.PlayRound(1);
    bingo.WaitForRunOut();
    bingo.player().Wait(1.5);
    ExpectPasses(bingo.player().Click(At(hud, "Ball/AddBallOffer")));
    bingo.player().Wait(0.4);
    ExpectPasses(bingo.player().Click(At(overlay, "BuyAddBall/content/Buy")));
    VideoBingoPlayer::Round()->CloseUI();
    bingo.player().Frames(2);
    engine::testing::LogCapture log;
    ASSERT_TRUE(SandboxStore::instance().AnswerPayment(true));
    bingo.player().Wait(2);
    EXPECT_NE(log.Text().find("nothing is added"), std::string::npos);
    EXPECT_FALSE(StoreInAppPurchManager::instance().IsPending(IAPGoods::videoThreeBall));
}

// A new player's round asks for the tutorial; without its panel the round plays unguided.
TEST(VideoBingoGuide, WithoutTheGuidePanelANewPlayersRoundRunsUnguided) {
    TempFolder resources;
    std::filesystem::copy(ORVANTA_RESOURCE_DIR, resources.path, std::filesystem::copy_options::recursive);
    std::filesystem::remove_all(resources.path / "Prefabs/Guide/BingoGuidePanel.prefab");
    TempFolder data;
    // The poker tutorial is not what this test is about.
    VideoBingoPlayer bingo(data.path, resources.path, GameSession::Player::New,
                           [] { PrefsKeys::LineKey.Set("VideoPokers", true); });
    ASSERT_FALSE(PrefsKeys::LineKey.Get("VideoBingo"));
    engine::testing::LogCapture log;
    bingo.PlayRound(1);
    EXPECT_NE(log.Text().find("plays unguided"), std::string::npos);
    EXPECT_FALSE(VideoBingoPlayer::Round()->GuideStarted());
    EXPECT_EQ(VideoBingoPlayer::Called(), 1u);
    bingo.player().Wait(5.1);
    EXPECT_EQ(VideoBingoPlayer::Called(), 2u) << "the calls run";
}

} // namespace

namespace {

// Removes the node at a path of names below a template's root.
void RemoveNode(engine::Json::Value& node, std::vector<std::string> path) {
    const std::string last = path.back();
    path.pop_back();
    engine::Json::Value* at = &node;
    for (const std::string& name : path) {
        for (auto& child : (*at)["children"]) {
            if (child["name"] == name) {
                at = &child;
                break;
            }
        }
    }
    auto& children = (*at)["children"];
    for (auto it = children.begin(); it != children.end(); ++it) {
        if ((*it)["name"] == last) {
            children.erase(it);
            return;
        }
    }
    ADD_FAILURE() << "no " << last;
}

// A screen whose call board lacks its cell template still plays, with a log line and a blank board.
TEST(VideoBingoBadInput, ABoardWithoutItsCellTemplatePlaysWithABlankBoard) {
    TempFolder resources;
    std::filesystem::copy(ORVANTA_RESOURCE_DIR, resources.path, std::filesystem::copy_options::recursive);
    const auto prefab = resources.path / "Prefabs/BingoTime/VdioBingo/VdioBingoGame.prefab";
    std::stringstream text;
    text << std::ifstream(prefab).rdbuf();
    engine::Json::Value screen = engine::Json::Read(text.str());
    RemoveNode(screen, {"ReadingUI", "NumberShow", "Numbers", "Cell"});
    std::ofstream(prefab) << engine::Json::Write(screen);
    TempFolder data;
    engine::testing::LogCapture log;
    VideoBingoPlayer bingo(data.path, resources.path);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.PlayRound(1);
    EXPECT_NE(log.Text().find("no cell template"), std::string::npos);
    EXPECT_EQ(VideoBingoPlayer::Overlay()->PanelNumber(1), nullptr);
    bingo.player().Wait(6.5);
    EXPECT_EQ(VideoBingoPlayer::Called(), 3u) << "the calls go on";
}

} // namespace

namespace {

// With every number on the list already, no ball can be added and the three balls are not sold.
TEST(VideoBingoExtraBall, WithNoNumberLeftNothingIsAddedOrSold) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    SandboxStore::instance().SetMode(StandInMode::Scripted);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.PlayRound(1);
    auto* live = VideoBingoPlayer::Round();
    live->ToolsAddBingoNumber(BingoTime::VdioBingoCaller::lastNumber);
    ASSERT_EQ(live->caller().BingoNumbers().size(), 75u);
    engine::testing::LogCapture log;
    live->ToolsAddBingoNumber(1);
    EXPECT_EQ(live->caller().BingoNumbers().size(), 75u);
    EXPECT_NE(log.Text().find("adds nothing"), std::string::npos);
    VideoBingoPlayer::Overlay()->ShowBuyAddBall();
    bingo.player().Wait(0.4);
    ExpectPasses(bingo.player().Click(At(overlay, "BuyAddBall/content/Buy")));
    EXPECT_FALSE(StoreInAppPurchManager::instance().IsPending(IAPGoods::videoThreeBall));
    EXPECT_FALSE(SandboxStore::instance().PaymentAwaitingAnswer());
    EXPECT_NE(log.Text().find("no balls are sold"), std::string::npos);
}

} // namespace

namespace {

// A cancelled rocket purchase used to leave the offer waiting for good; now it may be tried
// again, and while the store asks the clock stands and End does nothing.
TEST(VideoBingoPurchase, ACancelledRocketPurchaseCanBeTriedAgain) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    SandboxStore::instance().SetMode(StandInMode::Scripted);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.PlayRound(1);
    bingo.WaitForRunOut();
    ExpectPasses(bingo.player().Click(At(overlay, "HuoJianEffect/HuoJian")));
    ExpectPasses(bingo.player().Click(At(overlay, "BuyHuoJian/content/Buy")));
    const double left = VideoBingoPlayer::Round()->SecondsLeft();
    bingo.player().Wait(2);
    EXPECT_DOUBLE_EQ(VideoBingoPlayer::Round()->SecondsLeft(), left);
    ExpectPasses(bingo.player().Click(At(hud, "GameTime/EndButton")));
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::PlayIng);
    ASSERT_TRUE(SandboxStore::instance().AnswerPayment(false));
    bingo.player().Frames(3);
    EXPECT_FALSE(VideoBingoPlayer::Overlay()->PurchasePending());
    bingo.player().Wait(1);
    EXPECT_LT(VideoBingoPlayer::Round()->SecondsLeft(), left) << "the clock runs again";
    ExpectPasses(bingo.player().Click(At(overlay, "BuyHuoJian/content/Buy")));
    EXPECT_TRUE(StoreInAppPurchManager::instance().IsPending(IAPGoods::videoRocket));
}

} // namespace

namespace {

// The tutorial's arrow step as the round sees it through the seam.
class ArrowStep final : public BingoTime::IBingoGuideArrow {
public:
    void ShowArrowAndButton() override { ++shown; }
    void ContiuneTouristGuide() override { ++continued; }

    int shown = 0;
    int continued = 0;
};

// The round's tutorial hooks: step 2 stops the taps, puts the first card's N column first and
// shows the arrow; an arrow step daubs its cell, calls the next ball and moves the arrow on;
// step 11 ends the line and the round.
TEST(VideoBingoGuide, TheHooksDaubTheGuidedCellsAndEndTheLine) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    ArrowStep arrow;
    BingoTime::BingoGuideSeam::specilIntance = [&arrow] { return &arrow; };
    bingo.PlayRound(1);
    auto* live = VideoBingoPlayer::Round();
    const std::vector<int> guided = live->GetTouriGuideNumber();
    const auto& numbers = VideoBingoPlayer::Card(1)->panelNumber();
    EXPECT_EQ(guided, (std::vector<int>{numbers[14], numbers[13], numbers[11], numbers[10]}));
    live->StartGuide(2);
    EXPECT_FALSE(VideoBingoPlayer::Card(1)->gird()->girdCanClick);
    EXPECT_TRUE(live->CheckIsSelectInTarget(guided[1])) << "a guided number is called";
    bingo.player().Wait(1.1);
    EXPECT_EQ(arrow.shown, 1);
    const std::size_t called = VideoBingoPlayer::Called();
    live->EndGuide(3);
    EXPECT_TRUE(VideoBingoPlayer::IsDaubed(1, 14));
    bingo.player().Wait(2.05);
    EXPECT_GE(VideoBingoPlayer::Called(), called + 1);
    bingo.player().Wait(1);
    EXPECT_EQ(arrow.continued, 1);
    live->EndGuide(11);
    EXPECT_TRUE(PrefsKeys::LineKey.Get("VideoBingo"));
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::GameOver);
    bingo.player().Wait(3.2);
    EXPECT_TRUE(bingo.IsOpen(summary));
    BingoTime::BingoGuideSeam::specilIntance = {};
}

} // namespace
