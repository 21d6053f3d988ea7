/*
 * Plays through the coin and gem shop in a simulated game: a scene driver presses the buttons, a
 * sandbox store asks for confirmation and answers, and the tests compare the player's balance, the
 * opener's callback and the store's ledger. A confirmed purchase first becomes an order in the
 * ledger, a frame later a credit, and at last the order is consumed. Balance, ledger and purchase
 * manager are reached through statics, which the tests read while a session is alive. The kill
 * tests end a session between these steps and start another on the files it left.
 */
#include "app/data/PlayerGlobalData.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/MonetisationSession.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"
#include "platform/StoreLedger.h"
#include "support/FailingFileSystem.h"
#include "support/KilledCopy.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace monetisation_testing;
using engine::testing::CopyAsAKillLeavesIt;
using engine::testing::FailingFileSystem;

constexpr const char* shop = "Canvas/UIRoot/ShopPanel";
constexpr const char* confirm = "Canvas/UIRoot/StoreConfirm";

class ShopPurchase : public ::testing::Test {
protected:
    // Declared before the session because members are destroyed in reverse order: the session that
    // uses this folder is gone before the folder object is.
    TempFolder data;
    std::unique_ptr<MonetisationSession> session = std::make_unique<MonetisationSession>(data.path);

    engine::SceneDriver& player() { return session->player(); }
    // A path without text yields a marker instead of an empty optional, so a missing node shows up
    // as an ordinary mismatch, and a test can also expect the marker itself to prove that a panel
    // has gone.
    std::string Text(const std::string& path) { return player().TextAt(path).value_or("<missing>"); }

    // Opens the shop on a page as the lobby's top bar and the bingo screens do.
    void OpenShop(ShopType page) {
        // The lambda records the amounts in order, so comparing the vector with a one-element list
        // checks both the amount and that the opener was called exactly once.
        BuyCoinAndDiamonShopUICtrl::OpenShopPanel(
            page, BuyCoinAndDiamonShopUICtrl::OnBuyCallback::Closure(
                      nullptr, [this](int amount) { granted.push_back(amount); }));
        player().Wait(0.4);
    }

    // Presses buy without choosing a pack, so it buys whatever the shop has selected, then answers
    // the confirm panel. The panel must be up 0.1 seconds after the press and gone 0.2 seconds
    // after the answer; by then a confirmed purchase has also been credited, so callers can check
    // balances straight away.
    void BuySelected(bool confirmIt) {
        ExpectPasses(player().Click(std::string(shop) + "/Content/TapBuy"));
        player().Wait(0.1);
        ExpectPasses(player().ExpectActive(confirm, true));
        ExpectPasses(
            player().Click(std::string(confirm) + (confirmIt ? "/Content/Confirm" : "/Content/Cancel")));
        player().Wait(0.2);
        ExpectPasses(player().ExpectActive(confirm, false));
    }

    std::vector<int> granted;
};

TEST_F(ShopPurchase, BuyingTheSelectedCoinPackCreditsItOnceAndRemovesAdverts) {
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    OpenShop(ShopType::Coins);
    ExpectPasses(player().ExpectActive(std::string(shop) + "/Content/BuyCoin", true));
    ExpectPasses(player().ExpectActive(std::string(shop) + "/Content/BuyDiamon", false));
    EXPECT_EQ(Text(std::string(shop) + "/Content/Text"),
              "Buy any item can remove ads immediately before uninstall. 100 Coins = $1.00 Game Dollar");
    // No pack is clicked in this test, so Pack3 is the selection the coins page opens with, and
    // its 200,000 coins are what the purchase below must add.
    EXPECT_EQ(Text(std::string(shop) + "/Content/ButtonList/Pack3/Amount"), "200,000 Coins");
    EXPECT_EQ(Text(std::string(shop) + "/Content/ButtonList/Pack3/Price"), "$19.99");

    BuySelected(true);
    EXPECT_EQ(Text(std::string(confirm) + "/Content/Product"), "<missing>");
    // The balance counts coins, not the game dollars of the hint: the pack adds 200000, whereas
    // converting at 100 coins to the dollar would add 2000.
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 200000);
    EXPECT_EQ(granted, std::vector<int>{200000});
    EXPECT_TRUE(PlayerGlobalData::playerBuyRemoveAd());
    EXPECT_FALSE(AdsSuperManager::instance().canShowAds());
    // The popup stays and its hint takes the after-purchase form at once.
    ExpectPasses(player().ExpectActive(shop, true));
    EXPECT_EQ(Text(std::string(shop) + "/Content/Text"), "100 Coins = $1.00 Game Dollar");

    // The store consumed the order once the grant was saved; a later query grants nothing.
    EXPECT_TRUE(SandboxStore::instance().Ledger().Orders().empty());
    // Running the store's set-up again gives a leftover order a second chance to be granted; the
    // half second leaves time for a reply before the balance is compared.
    StoreInAppPurchManager::instance().Init();
    player().Wait(0.5);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 200000);
}

TEST_F(ShopPurchase, ConfirmPanelShowsTheProductAndItsPrice) {
    OpenShop(ShopType::Coins);
    ExpectPasses(player().Click(std::string(shop) + "/Content/ButtonList/Pack1"));
    ExpectPasses(player().Click(std::string(shop) + "/Content/TapBuy"));
    player().Wait(0.1);
    EXPECT_EQ(Text(std::string(confirm) + "/Content/Product"), "com.velmora.orvanta.1500kcoins");
    EXPECT_EQ(Text(std::string(confirm) + "/Content/Price"), "$99.99");
    // The test does not answer the payment, so the store must still report this product as
    // waiting.
    EXPECT_EQ(SandboxStore::instance().PaymentAwaitingAnswer(), "com.velmora.orvanta.1500kcoins");
}

TEST_F(ShopPurchase, GemPackGrantsGemsAndThenHidesTheHint) {
    const int gems = PlayerGlobalData::PlayerDiamonCount();
    OpenShop(ShopType::Gems);
    ExpectPasses(player().ExpectActive(std::string(shop) + "/Content/BuyDiamon", true));
    // The gems page quotes no coin rate, so this sentence is the whole hint. Once the purchase
    // removes it nothing is left to show and the text goes inactive, while on the coins page the
    // rate remains.
    EXPECT_EQ(Text(std::string(shop) + "/Content/Text"),
              "Buy any item can remove ads immediately before uninstall.");
    ExpectPasses(player().Click(std::string(shop) + "/Content/ButtonList/Pack5"));
    BuySelected(true);
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems + 30);
    EXPECT_EQ(granted, std::vector<int>{30});
    ExpectPasses(player().ExpectActive(std::string(shop) + "/Content/Text", false));
    // With the hint hidden the buy button takes another position. The lookup can give null, and
    // the assertion after it stops the test before the pointer is used.
    const auto* buy = player().Find(std::string(shop) + "/Content/TapBuy");
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->LocalPosition(), BuyCoinAndDiamonShopUICtrl::buyButtonWithoutHint);
}

TEST_F(ShopPurchase, CancelCreditsNothingAndCallsNothing) {
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    OpenShop(ShopType::Coins);
    BuySelected(false);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before);
    EXPECT_TRUE(granted.empty());
    // A cancelled payment must leave nothing behind: adverts stay on, no purchase is pending and
    // the ledger holds no order that a later start could grant.
    EXPECT_FALSE(PlayerGlobalData::playerBuyRemoveAd());
    EXPECT_FALSE(StoreInAppPurchManager::instance().IsPending(3));
    EXPECT_TRUE(SandboxStore::instance().Ledger().Orders().empty());
}

TEST_F(ShopPurchase, AReplayedSuccessCreditsNothing) {
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    OpenShop(ShopType::Coins);
    ExpectPasses(player().Click(std::string(shop) + "/Content/TapBuy"));
    player().Wait(0.1);
    // The reply the store is about to send, captured from the order it records.
    ExpectPasses(player().Click(std::string(confirm) + "/Content/Confirm"));
    // The order is in the ledger as soon as confirm is pressed. It is copied by value now, because
    // during the wait below the store consumes it and the ledger drops it.
    ASSERT_EQ(SandboxStore::instance().Ledger().Orders().size(), 1U);
    const StoreOrder order = SandboxStore::instance().Ledger().Orders().front();
    player().Wait(0.2);
    ASSERT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 200000);
    // Capturing starts after the genuine grant, so the message searched for at the end must come
    // from the replays.
    engine::testing::LogCapture log;
    // Names the product and order of the purchase already granted. Sent twice, it would raise the
    // gain from 200000 to 600000 if both copies were credited.
    const std::string replay = R"({"tag":"googleIap","code":1,"data":")" + order.productId +
                               R"(","orderId":")" + order.orderId + R"("})";
    SandboxStore::instance().Inject(replay);
    SandboxStore::instance().Inject(replay);
    player().Wait(0.2);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 200000);
    EXPECT_EQ(granted, std::vector<int>{200000});
    EXPECT_NE(log.Text().find("nothing granted"), std::string::npos);
}

// Two purchases of the selected pack before the store answers (a scripted store, which answers
// when told): both are credited as each is confirmed, and the opener hears of the first, since
// the front keeps one callback per pack.
TEST_F(ShopPurchase, TwoPurchasesOfOnePackAreBothCreditedAsTheyAreConfirmed) {
    SandboxStore& store = SandboxStore::instance();
    store.SetMode(StandInMode::Scripted);
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    OpenShop(ShopType::Coins);
    ExpectPasses(player().Click(std::string(shop) + "/Content/TapBuy"));
    ExpectPasses(player().Click(std::string(shop) + "/Content/TapBuy"));
    for (int payment = 1; payment <= 2; ++payment) {
        ASSERT_TRUE(store.AnswerPayment(true));
        player().Wait(0.1);
        // The gain must be 200000 after the first answer and 400000 after the second, so a merged
        // or a delayed credit does not pass.
        EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + payment * 200000) << payment;
    }
    EXPECT_EQ(granted, std::vector<int>{200000});
    EXPECT_TRUE(store.Ledger().Orders().empty());
}

TEST_F(ShopPurchase, ClosingScalesTheContentAwayAndDestroysThePopup) {
    OpenShop(ShopType::Coins);
    ExpectPasses(player().Click(std::string(shop) + "/Content/CloseButton"));
    player().Wait(0.2);
    // Halfway through, the popup must still be there; 0.4 seconds after the press the lookup must
    // give null, which means destroyed and not just inactive.
    ExpectPasses(player().ExpectActive(shop, true));
    player().Wait(0.2);
    EXPECT_EQ(player().Find(shop), nullptr);
}

TEST(ShopPurchaseKill, AnOrderLeftUngrantedByAKillIsGrantedOnceOnTheNextStart) {
    TempFolder data;
    std::int64_t before = 0;
    {
        MonetisationSession first(data.path);
        before = PlayerGlobalData::PlayerDollarCount();
        // The callback is empty, so the credit expected after the restart has to come about with
        // no opener listening.
        BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Coins, {});
        first.player().Wait(0.4);
        ExpectPasses(first.player().Click(std::string(shop) + "/Content/TapBuy"));
        first.player().Wait(0.1);
        // Confirmed, and the session ends before the reply reaches the game: the order is owned.
        ExpectPasses(first.player().Click(std::string(confirm) + "/Content/Confirm"));
        ASSERT_EQ(SandboxStore::instance().Ledger().Orders().size(), 1U);
    }
    MonetisationSession second(data.path);
    // Compared before the test lets time pass, so the leftover order must already be granted when
    // the session has been built.
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 200000);
    EXPECT_TRUE(SandboxStore::instance().Ledger().Orders().empty());
    StoreInAppPurchManager::instance().Init();
    second.player().Wait(0.5);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 200000);
}

// The grant of a confirmed pack is credited in memory, but the disk refuses to store it. The
// order must stay owned until a commit holding the grant reaches the file: whether the game is
// killed a few frames later, stops while the disk still fails, or the disk recovers first, the
// pack is credited exactly once in the end. On a sound disk, a kill at any frame of the
// purchase credits it once too.
TEST(ShopPurchaseKill, AnOrderWhoseGrantCannotBeStoredIsNeverLost) {
    // The rows follow the purchase frame by frame. On a sound disk, at 0 frames nothing is
    // credited and the order is owned; at 1 frame the credit is in memory and the order still
    // owned; at 2 frames the order is consumed. With a failing disk it is still owned after 3
    // frames.
    const struct {
        const char* name;
        bool diskFails;
        int framesBeforeTheEnd; // after the confirmation
        bool diskRecovers;
        bool killed; // else the game stops as usual, its last commit failing too
        // Whether the ledger must still hold the order when the session ends; if so, the next
        // start has to settle it.
        bool ownedAtTheEnd;
    } cases[] = {
        {"a sound disk, killed before the reply arrives", false, 0, false, true, true},
        {"a sound disk, killed in the frame of the grant", false, 1, false, true, true},
        {"a sound disk, killed once the order is consumed", false, 2, false, true, false},
        {"killed in the frame of the grant", true, 1, false, true, true},
        {"killed three frames after the grant", true, 3, false, true, true},
        {"stopped while the disk fails", true, 3, false, false, true},
        {"killed after the disk recovered", true, 3, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared outside the session's block so that it outlives the session, whose closing
        // commit must still meet the failing disk in the row that stops normally.
        FailingFileSystem disk;
        TempFolder data;
        TempFolder killed;
        std::int64_t before = 0;
        {
            MonetisationSession first(data.path);
            before = PlayerGlobalData::PlayerDollarCount();
            BuyCoinAndDiamonShopUICtrl::OpenShopPanel(ShopType::Coins, {});
            first.player().Wait(0.4);
            ExpectPasses(first.player().Click(std::string(shop) + "/Content/TapBuy"));
            first.player().Wait(0.1);
            ExpectPasses(first.player().Click(std::string(confirm) + "/Content/Confirm"));
            ASSERT_EQ(SandboxStore::instance().Ledger().Orders().size(), 1U);
            // Failure starts once the order is recorded, so what cannot be stored is the grant and
            // not the purchase itself.
            disk.SetFailing(c.diskFails);
            first.player().Frames(c.framesBeforeTheEnd);
            ASSERT_EQ(PlayerGlobalData::PlayerDollarCount(),
                      before + (c.framesBeforeTheEnd > 0 ? 200000 : 0));
            if (c.diskRecovers) {
                EXPECT_EQ(SandboxStore::instance().Ledger().Orders().size(), 1U)
                    << "consumed though its grant is not stored";
                disk.SetFailing(false);
                first.player().Frames(2);
            }
            EXPECT_EQ(SandboxStore::instance().Ledger().Orders().size(), c.ownedAtTheEnd ? 1U : 0U);
            if (c.killed) {
                // Copied while the session still runs: ending it normally makes a last commit,
                // which a killed game does not get to do.
                CopyAsAKillLeavesIt(data.path, killed.path);
            }
        }
        // Switched back after the first session has closed, so that its last commit fails too, and
        // before the next one opens, which has to be able to store the grant.
        disk.SetFailing(false);
        MonetisationSession next(c.killed ? killed.path : data.path);
        // The total is the same whichever way the first session ended. Killed in the frame of the
        // grant on a sound disk, the order is still owned, yet the gain must be 200000 and not
        // 400000; on a failing disk the credit was in memory alone and has to come from the owned
        // order.
        EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 200000);
        EXPECT_TRUE(SandboxStore::instance().Ledger().Orders().empty());
        StoreInAppPurchManager::instance().Init();
        next.player().Wait(0.5);
        EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + 200000);
    }
}

} // namespace
