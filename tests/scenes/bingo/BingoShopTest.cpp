// The power-up shop from the bet screen and from the round's add-power button: coin packs,
// store packs delivered to their own mode, and the meter reloaded when the shop closes.
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "bingo/shop/BingoShopUICtrl.h"
#include "monetisation/purchase/IAPGoods.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"
#include "platform/SandboxStore.h"
#include "support/LogCapture.h"

using namespace bingo_scenes;
using BingoTime::BingoShopUICtrl;
using BingoTime::ItemType;
using BingoTime::PlayerDataMannager;

namespace {

constexpr const char* shop = "Canvas/UIRoot/BingoShopUI";
constexpr const char* coinShop = "Canvas/UIRoot/ShopPanel";

// Paths are relative to the shop's own root, so ShopPath("Content/CloseButton") only resolves
// while the shop screen exists.
std::string ShopPath(const std::string& child) {
    return std::string(shop) + "/" + child;
}

class PowerUpShop : public ::testing::Test {
protected:
    // The waits let each screen settle before it is used. A failed ASSERT here ends only this
    // helper, so the calling test still runs on.
    void OpenFromBetScreen() {
        bingo.OpenBetScreen();
        bingo.player().Wait(0.3);
        ExpectPasses(bingo.player().Click(std::string(betScreen) + "/BuyButton/BuyPower"));
        bingo.player().Wait(0.6);
        ASSERT_TRUE(bingo.IsOpen(shop));
    }

    // Rows and buttons count from 0: Buy(3, 0) presses the first button of the fourth pack. The
    // single frame afterwards lets the press take effect before a test reads coins, stocks or
    // labels.
    void Buy(int row, int button) {
        ExpectPasses(bingo.player().Click(ShopPath("Content/GoodsList/Row" + std::to_string(row) +
                                                   "/BuyButton/Buy" + std::to_string(button))));
        bingo.player().Frames(1);
    }

    void Close() {
        ExpectPasses(bingo.player().Click(ShopPath("Content/CloseButton")));
        bingo.player().Wait(0.3);
    }

    // The second argument is the position within the row, not an ItemType, so the same position
    // can stand for different items in different modes. An absent label gives "<missing>", which
    // fails the comparison with readable text.
    std::string Count(int row, int type) {
        return bingo.player()
            .TextAt(ShopPath("Content/GoodsList/Row" + std::to_string(row) + "/Count" + std::to_string(type)))
            .value_or("<missing>");
    }

    static int Stock(ItemType type) { return PlayerDataMannager::GetToolsCount(type); }

    // Must stay declared before the player: members are built in this order and destroyed in
    // reverse, so the folder outlives the game that uses it.
    TempFolder data;
    SpeedBingoPlayer bingo{data.path};
};

TEST_F(PowerUpShop, ACoinPackIsBoughtWithEnoughCoinsAndTheCoinShopOpensWithTooFew) {
    SpeedBingoPlayer::SetStocks({}, 0);
    // Exactly the price of the pack in row 1, so the purchase has to leave 0.
    PlayerGlobalData::PlayerCoinCount(2000);
    OpenFromBetScreen();
    EXPECT_EQ(GamePalyType(BingoShopUICtrl::LastBingoShopType()), GamePalyType::SpecialBingo);
    ExpectPasses(bingo.player().ExpectActive(ShopPath("Content/Unimportant/Background_Special"), true));
    ExpectPasses(bingo.player().ExpectActive(ShopPath("Content/Unimportant/Background_Video"), false));
    EXPECT_EQ(Count(1, 0), "0");
    Buy(1, 0);
    EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(), 0);
    for (ItemType type : {ItemType::Xp, ItemType::Coin, ItemType::Box}) {
        EXPECT_EQ(Stock(type), 1) << static_cast<int>(type);
    }
    EXPECT_EQ(Count(1, 0), "1");
    EXPECT_EQ(Count(1, 2), "1");
    EXPECT_EQ(Count(2, 0), "0");
    // The bingo top bar shows the balance at once.
    EXPECT_EQ(bingo.player().TextAt(std::string(betScreen) + "/TopBar/Coin/Count"), "0");

    // One coin short of the price: the press must change neither balance nor stock, and opens the
    // coin shop instead.
    PlayerGlobalData::PlayerCoinCount(1999);
    Buy(1, 0);
    bingo.player().Wait(0.4);
    EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(), 1999);
    EXPECT_EQ(Stock(ItemType::Xp), 1);
    EXPECT_TRUE(bingo.IsOpen(coinShop));
    ExpectPasses(bingo.player().ExpectActive(std::string(coinShop) + "/Content/BuyCoin", true));
}

TEST_F(PowerUpShop, ADollarPackCreditsItsOwnModeEvenAfterTheOtherShopOpened) {
    SpeedBingoPlayer::SetStocks({}, 0);
    // In scripted mode a payment stays open until AnswerPayment is called, which lets the test
    // switch shops in between.
    SandboxStore::instance().SetMode(StandInMode::Scripted);
    OpenFromBetScreen();
    Buy(3, 0);
    EXPECT_TRUE(StoreInAppPurchManager::instance().IsPending(IAPGoods::specialPowerX15));
    {
        // While the first purchase is pending, pressing the same pack again or another pack must
        // start nothing, which the check on X30 below confirms.
        engine::testing::LogCapture log;
        Buy(3, 0);
        Buy(3, 1);
        EXPECT_NE(log.Text().find("already under way"), std::string::npos);
    }
    EXPECT_FALSE(StoreInAppPurchManager::instance().IsPending(IAPGoods::specialPowerX30));
    Close();
    // The video shop opens while the store still has the speed pack's purchase.
    GameTypeMannager::gamePlayType = GamePalyType::VideoBingo;
    UIManager::instance().OpenUI(UIType::BingoTimeShop);
    bingo.player().Wait(0.6);
    EXPECT_EQ(GamePalyType(BingoShopUICtrl::LastBingoShopType()), GamePalyType::VideoBingo);
    ExpectPasses(bingo.player().ExpectActive(ShopPath("Content/Unimportant/Background_Video"), true));
    ASSERT_TRUE(SandboxStore::instance().AnswerPayment(true));
    bingo.player().Frames(3);
    // Pack 4 of the speed round: five each of AutoSelect3, AutoSelect4 and Bingo.
    EXPECT_EQ(Stock(ItemType::AutoSelect3), 5);
    EXPECT_EQ(Stock(ItemType::AutoSelect4), 5);
    EXPECT_EQ(Stock(ItemType::Bingo), 5);
    // This check tells the two modes apart: the video shop's fourth pack contains AutoSelect2, so
    // a delivery that followed the open shop would have credited it.
    EXPECT_EQ(Stock(ItemType::AutoSelect2), 0);
    EXPECT_TRUE(PlayerGlobalData::playerBuyRemoveAd());
    EXPECT_FALSE(StoreInAppPurchManager::instance().IsPending(IAPGoods::specialPowerX15));
    // The open video shop shows its own rows: pack 4's row is AutoSelect2, AutoSelect3, Bingo.
    EXPECT_EQ(Count(3, 0), "0");
    // Stocks are shared by both shops, so the five AutoSelect3 from the speed pack show up in the
    // video row's second position.
    EXPECT_EQ(Count(3, 1), "5");
    // The mode is static and outlives the fixture, so it is put back for the tests that run
    // afterwards.
    GameTypeMannager::gamePlayType = GamePalyType::SpecialBingo;
}

TEST_F(PowerUpShop, OpenedMidRoundItsCloseReloadsTheMeterOnce) {
    SpeedBingoPlayer::SetStocks({}, 0);
    PlayerGlobalData::PlayerCoinCount(10000);
    bingo.OpenBetScreen();
    bingo.StartRound();
    auto* round = SpeedBingoPlayer::Round();
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->CurrentUseToolsType(), ItemType::None);
    ExpectPasses(bingo.player().Click(std::string(hud) + "/Power/PowerTip/NoPower/AddPower"));
    bingo.player().Wait(0.6);
    ASSERT_TRUE(bingo.IsOpen(shop));
    BingoShopUICtrl* opened = BingoShopUICtrl::instance.Get();
    ASSERT_NE(opened, nullptr);
    ASSERT_FALSE(opened->onBuyFinish.IsEmpty()) << "the HUD asks to hear of the close";
    int reloads = 0;
    // The HUD's callback is copied before it is replaced, and the wrapper calls the copy. The
    // meter therefore still reloads as in play while the test counts how often.
    const engine::Callback<> reload = opened->onBuyFinish;
    opened->onBuyFinish = engine::Callback<>::Closure(nullptr, [&reloads, reload] {
        ++reloads;
        reload.Invoke();
    });
    Buy(2, 0);
    EXPECT_EQ(Stock(ItemType::AddTime), 2);
    EXPECT_EQ(round->CurrentUseToolsType(), ItemType::None) << "the meter waits for the close";
    ExpectPasses(bingo.player().Click(ShopPath("Content/CloseButton")));
    // The second press lands while the shop is already closing and must not run the callback
    // again.
    ExpectPasses(bingo.player().Click(ShopPath("Content/CloseButton")));
    bingo.player().Wait(0.4);
    EXPECT_FALSE(bingo.IsOpen(shop));
    EXPECT_EQ(reloads, 1);
    // The round began without stock, so only an item from the pack just bought can load. Which of
    // its three types comes first is left open.
    const ItemType loaded = round->CurrentUseToolsType();
    EXPECT_TRUE(loaded == ItemType::AddTime || loaded == ItemType::AutoSelect1 ||
                loaded == ItemType::AutoSelect2)
        << static_cast<int>(loaded);
}

} // namespace
