/*
 * Runs purchases from the front through the sandbox store and back, and checks that each paid
 * order is credited exactly once. A confirmed payment becomes an order in the store's ledger, its
 * reply is granted and its id remembered, and a consumable order is then removed from the ledger.
 * Init opens a query that reports the orders still owned, which restores what was missed and lets
 * remembered ids be dropped. Replies and consumption need frames to pass, so the number of frames
 * between steps matters.
 */
#include "app/data/PlayerGlobalData.h"
#include "engine/json/Json.h"
#include "monetisation/MonetisationSession.h"
#include "monetisation/purchase/GoogleInAppPurchManager.h"
#include "monetisation/purchase/GrantedOrders.h"
#include "monetisation/purchase/IAPGoods.h"
#include "platform/StoreLedger.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using namespace monetisation_testing;

// The front over the sandbox store in scripted mode: a test answers each payment.
class Purchases : public ::testing::Test {
protected:
    TempFolder data;
    // Open() uses the folder, so data has to be declared before this member.
    std::unique_ptr<MonetisationSession> session = Open();
    StoreInAppPurchManager& front = StoreInAppPurchManager::instance();
    SandboxStore& store = SandboxStore::instance();
    std::vector<std::string> answers;

    std::unique_ptr<MonetisationSession> Open() {
        auto opened = std::make_unique<MonetisationSession>(data.path);
        // Set once the session is up: from here on a payment stays open until the test answers it.
        SandboxStore::instance().SetMode(StandInMode::Scripted);
        return opened;
    }

    StoreInAppPurchManager::PurchCallback Recorder() {
        // An answer is kept as its outcome and amount, such as "true:15000".
        return StoreInAppPurchManager::PurchCallback::Closure(nullptr, [this](bool ok, std::string amount) {
            answers.push_back((ok ? "true:" : "false:") + amount);
        });
    }
    void Frames(int n = 3) { session->player().Frames(n); }
    bool Buy(int id, bool confirm) {
        const bool started = front.Purch(id, Recorder());
        // One frame lets the payment reach the store before it is answered. The three frames after
        // the answer cover the reply, the grant and the consumption.
        Frames(1);
        store.AnswerPayment(confirm);
        Frames();
        // Tells only whether the front accepted the request; whether it was paid shows in the
        // answers.
        return started;
    }
    static std::string Reply(int code, const std::string& product, const std::string& orderId) {
        // The parts are joined without escaping, so they must not contain quotes or backslashes.
        return R"({"tag":"googleIap","code":)" + std::to_string(code) + R"(,"data":")" + product +
               R"(","orderId":")" + orderId + R"("})";
    }
};

TEST_F(Purchases, EachGoodsGrantsWhatItsTableSays) {
    struct Case {
        int id;
        std::int64_t credits;
        int gems;
        const char* answer;
    };
    // Coins and gems answer with the amount they add to the balance. The rocket and the ball
    // change neither balance and are left to the buyer's callback, with the answers 1 and 0.
    const Case cases[] = {
        {IAPGoods::coins1, 1500000, 0, "true:1500000"}, {IAPGoods::coins5, 15000, 0, "true:15000"},
        {IAPGoods::gems1, 0, 2500, "true:2500"},        {IAPGoods::gems5, 0, 30, "true:30"},
        {IAPGoods::specialRocket, 0, 0, "true:1"},      {IAPGoods::videoThreeBall, 0, 0, "true:0"},
    };
    for (const Case& c : cases) {
        // Balances carry over from row to row, so each row is measured against the values just
        // before it.
        const std::int64_t credits = PlayerGlobalData::PlayerDollarCount();
        const int gems = PlayerGlobalData::PlayerDiamonCount();
        answers.clear();
        ASSERT_TRUE(Buy(c.id, true)) << c.id;
        EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), credits + c.credits) << c.id;
        EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems + c.gems) << c.id;
        EXPECT_EQ(answers, std::vector<std::string>{c.answer}) << c.id;
        // The first purchase already sets this, so the later rows show that it stays set.
        EXPECT_TRUE(PlayerGlobalData::playerBuyRemoveAd()) << c.id;
    }
}

TEST_F(Purchases, VipIsGrantedByTheFrontAndNeverConsumed) {
    ASSERT_FALSE(PlayerGlobalData::isVIP());
    Buy(IAPGoods::becomeVIP, true);
    EXPECT_TRUE(PlayerGlobalData::isVIP());
    EXPECT_EQ(answers, std::vector<std::string>{"true:0"});
    // The order is still owned after the grant, and this is what a later query can restore the
    // status from.
    ASSERT_EQ(store.Ledger().Orders().size(), 1U);
    // Cleared game data (a new install): the next start's query restores it.
    PlayerGlobalData::isVIP(false);
    // The remembered id must go too, or the query's report would count as already granted and
    // restore nothing.
    PrefsKeys::GrantedPurchaseOrders.Delete();
    front.Init();
    Frames();
    EXPECT_TRUE(PlayerGlobalData::isVIP());
}

TEST_F(Purchases, FailureAndCancelEndThePurchaseWithFalse) {
    Buy(IAPGoods::coins3, false);
    // The caller gets an answer on failure too, and the goods are no longer pending, so they can
    // be bought again.
    EXPECT_EQ(answers, std::vector<std::string>{"false:0"});
    EXPECT_FALSE(front.IsPending(IAPGoods::coins3));
    EXPECT_FALSE(PlayerGlobalData::playerBuyRemoveAd());
}

TEST_F(Purchases, RefusesIdsOutsideTheTable) {
    const std::size_t calls = store.Calls().size();
    // Valid ids run from 1 to 18, so 0 and 19 are the nearest ones outside.
    for (const int id : {-1, 0, 19, 1000}) {
        EXPECT_FALSE(front.Purch(id, Recorder())) << id;
        EXPECT_FALSE(front.IsPending(id)) << id;
    }
    // The refusal comes before the store hears of the purchase.
    EXPECT_EQ(store.Calls().size(), calls);
}

TEST_F(Purchases, HostileRepliesCreditNothingAndCallNothing) {
    const std::int64_t credits = PlayerGlobalData::PlayerDollarCount();
    const int gems = PlayerGlobalData::PlayerDiamonCount();
    const std::string coins = GoogleInAppPurchManager::GameGoodsIdToGoogleId(IAPGoods::coins1);
    // A purchase of other goods stays open throughout, so there is a waiting callback that none of
    // these replies may reach.
    front.Purch(IAPGoods::coins2, Recorder());
    engine::testing::LogCapture log;
    // Most rows spoil a single part of a good reply: the type or size of the code, the product,
    // the order id, or the letter case of the tag. The A7 reply is well formed, but its goods have
    // no open purchase and no query is running, so it is refused for that reason alone.
    const std::string hostile[] = {
        "{not json",
        R"(["googleIap",1])",
        R"({"tag":"googleIap","code":"1","data":")" + coins + R"(","orderId":"A1"})",
        R"({"tag":"googleIap","code":1e3,"data":")" + coins + R"(","orderId":"A2"})",
        R"({"tag":"googleIap","code":99999999999,"data":")" + coins + R"(","orderId":"A3"})",
        R"({"tag":"googleIap","code":1,"data":7,"orderId":"A4"})",
        R"({"tag":"googleIap","code":1,"data":"sku","orderId":"A5"})",
        R"({"tag":"googleIap","code":1,"data":"com.other.1500kcoins","orderId":"A6"})",
        R"({"tag":"googleIap","code":1,"data":")" + coins + R"("})",
        Reply(1, coins, "A7"), // nothing pending for goods 1 and no query open
        R"({"tag":"googleIAP","code":1,"data":")" + coins + R"(","orderId":"A8"})",
        R"({"tag":"googleIap","code":1,"data":")" + coins + R"(","orderId":")" + std::string(100, 'A') +
            R"("})",
        std::string(NativeMessage::maxTextBytes + 10, '{'),
    };
    for (const std::string& message : hostile) {
        store.Inject(message);
    }
    Frames();
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), credits);
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems);
    EXPECT_FALSE(PlayerGlobalData::playerBuyRemoveAd());
    EXPECT_TRUE(answers.empty());
    // The open purchase must survive the bad replies and still be able to finish.
    EXPECT_TRUE(front.IsPending(IAPGoods::coins2));
    EXPECT_NE(log.Text().find("no purchase or query asked for"), std::string::npos);
}

// The second of two confirmed purchases of one pack used to wait for the next lobby entry's
// query. Each is credited when it is confirmed; the latest caller is answered once.
TEST_F(Purchases, TwoConfirmedPurchasesOfOnePackAreEachCreditedWhenConfirmed) {
    const std::int64_t credits = PlayerGlobalData::PlayerDollarCount();
    front.Purch(IAPGoods::coins4, Recorder());
    front.Purch(IAPGoods::coins4, Recorder());
    Frames(1);
    store.AnswerPayment(true);
    // Two payments are open at once and are confirmed one after the other, giving two orders of
    // the same product.
    store.AnswerPayment(true);
    Frames();
    // The second request replaced the first one's callback, so there is one answer although both
    // orders are credited, 130000 in all.
    EXPECT_EQ(answers, std::vector<std::string>{"true:65000"});
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), credits + 2 * 65000);
    EXPECT_TRUE(store.Ledger().Orders().empty());
    EXPECT_FALSE(front.IsPending(IAPGoods::coins4));
    // A new query finds the ledger empty and must not add to the balance.
    front.Init();
    Frames();
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), credits + 2 * 65000);
}

// Rockets and balls are granted only by their buyer's callback, and a second purchase would
// replace it: the second is refused before the store is asked, until the first is answered.
TEST_F(Purchases, ASecondRocketOrBallPurchaseWaitsForTheFirst) {
    for (const int id : {IAPGoods::specialRocket, IAPGoods::videoRocket, IAPGoods::videoThreeBall}) {
        SCOPED_TRACE(id);
        answers.clear();
        ASSERT_TRUE(front.Purch(id, Recorder()));
        // Counted after the first request, so any change comes from the second.
        const std::size_t calls = store.Calls().size();
        EXPECT_FALSE(front.Purch(id, Recorder()));
        EXPECT_EQ(store.Calls().size(), calls) << "the store was asked";
        Frames(1);
        EXPECT_TRUE(store.AnswerPayment(true));
        // Only one payment was ever open, which confirms that the refused request left nothing
        // behind in the store.
        EXPECT_FALSE(store.PaymentAwaitingAnswer());
        Frames();
        EXPECT_EQ(answers.size(), 1U);
        EXPECT_TRUE(answers.at(0).starts_with("true:")) << "the first buyer is answered";
        EXPECT_TRUE(front.Purch(id, Recorder())) << "answered, the goods may be bought again";
        Frames(1);
        // Declined to close this purchase before the next goods are tried.
        store.AnswerPayment(false);
        Frames();
    }
}

TEST_F(Purchases, TheGrantedOrderIsKeptInTheCreditsFrame) {
    front.Purch(IAPGoods::coins5, Recorder());
    Frames(1);
    store.AnswerPayment(true);
    // The order is in the ledger as soon as the payment is confirmed, before the game has seen the
    // reply.
    const std::string orderId = store.Ledger().Orders().at(0).orderId;
    Frames(1); // the reply arrives and is granted
    // The id is stored in the frame of the grant, while the order is still owned. If the game
    // stops between the two frames, the next query reports the order again, and the stored id
    // keeps it from being credited twice.
    EXPECT_TRUE(GrantedOrders::Contains(orderId));
    EXPECT_EQ(store.Ledger().Orders().size(), 1U) << "consumed only after the grant's frame";
    Frames(1);
    EXPECT_TRUE(store.Ledger().Orders().empty());
}

// The granted list keeps an id for as long as the store may report its order again: a kept
// order's id stays, a consumed one's goes once a query has completed without it.
TEST_F(Purchases, AGrantedIdIsForgottenOnlyOnceACompletedQueryNoLongerReportsIt) {
    const auto buy = [&](int id) {
        front.Purch(id, Recorder());
        Frames(1);
        store.AnswerPayment(true);
        // Taken before the frames run, as consumption removes the order from the ledger.
        const std::string orderId = store.Ledger().Orders().back().orderId;
        Frames();
        return orderId;
    };
    const std::string consumed = buy(IAPGoods::coins5);
    const std::string kept = buy(IAPGoods::becomeVIP);
    // The two purchases cover both fates: coins are consumed and leave the ledger, while the VIP
    // order stays owned.
    ASSERT_FALSE(store.Ledger().Owns(consumed));
    ASSERT_TRUE(store.Ledger().Owns(kept));
    EXPECT_TRUE(GrantedOrders::Contains(consumed)) << "no query has run since";
    front.Init();
    // Init only opens the query. Dropping the id now would be too early, since the report could
    // still name its order.
    EXPECT_TRUE(GrantedOrders::Contains(consumed)) << "the query has not completed";
    Frames();
    // The completed report did not name this order, so its id can go, while the VIP order was
    // named and its id must stay.
    EXPECT_FALSE(GrantedOrders::Contains(consumed));
    EXPECT_TRUE(GrantedOrders::Contains(kept));
    EXPECT_EQ(GrantedOrders::Ids().size(), 1U);
}

// Each grant is remembered until a query shows its order gone, so the list is bounded by
// refusing a purchase, before the store is asked, once it could not take a query's report.
TEST_F(Purchases, APurchaseWaitsForAQueryWhileTheGrantedListIsFull) {
    // Writes invented ids straight into preferences. None of them has an order in the ledger.
    const auto seed = [](std::size_t count) {
        engine::Json::Value ids = engine::Json::Value::array();
        for (std::size_t n = 0; n < count; ++n) {
            ids.push_back("SBX.granted" + std::to_string(n));
        }
        PrefsKeys::GrantedPurchaseOrders.Set(engine::Json::Write(ids));
    };
    // The room left over is one full ledger, so a single query that reports the most orders the
    // store can hold still fits into the list.
    const std::size_t most = GrantedOrders::capacity - StoreLedger::maxOrders;
    // One below the limit, so the next purchase is accepted and its own id fills the last place.
    seed(most - 1);
    EXPECT_TRUE(front.Purch(IAPGoods::coins5, Recorder()));
    Frames(1);
    store.AnswerPayment(true);
    Frames();
    ASSERT_EQ(GrantedOrders::Ids().size(), most);
    const std::size_t calls = store.Calls().size();
    // At the limit the purchase is turned down without a call to the store, so no payment can be
    // made that could not be remembered.
    EXPECT_FALSE(front.Purch(IAPGoods::coins5, Recorder()));
    EXPECT_EQ(store.Calls().size(), calls) << "the store was asked";
    // The query reports no owned orders, so every id is dropped and buying is possible again.
    front.Init();
    Frames();
    EXPECT_TRUE(GrantedOrders::Ids().empty()) << "none of them is owned";
    EXPECT_TRUE(front.Purch(IAPGoods::coins5, Recorder()));
}

TEST_F(Purchases, ACorruptGrantedListReadsAsNoneWithALogLine) {
    engine::testing::LogCapture log;
    // Valid JSON, but an object where a list of ids is expected.
    PrefsKeys::GrantedPurchaseOrders.Set("{\"not\":\"a list\"}");
    EXPECT_FALSE(GrantedOrders::Contains("x"));
    // Adding replaces the unreadable value with a proper list, so one bad value does not block
    // later grants.
    GrantedOrders::Add("SBX.1");
    EXPECT_TRUE(GrantedOrders::Contains("SBX.1"));
    EXPECT_NE(log.Text().find("not a list"), std::string::npos);
}

// A ledger of `count` owned orders of one product, none of them granted yet, as kills leave it.
void WriteOwnedOrders(const TempFolder& data, int count, const std::string& product) {
    engine::Json::Value orders = engine::Json::Value::array();
    for (int n = 0; n < count; ++n) {
        orders.push_back({{"orderId", "SBX.owned" + std::to_string(n)}, {"productId", product}, {"time", n}});
    }
    // Must be written before a session opens on the folder, because the orders are meant to be
    // there when the store is first queried.
    data.Write(std::string(StoreLedger::fileName), engine::Json::Write({{"version", 1}, {"orders", orders}}));
}

// Only the newest 256 granted ids used to be remembered, so with 300 owned orders reported by one
// query the oldest 44 stayed owned and the next query granted them again.
TEST(OwnedOrders, ThreeHundredOwnedOrdersInOneQueryAreEachGrantedOnce) {
    TempFolder data;
    WriteOwnedOrders(data, 300, "com.velmora.orvanta.15k2coins");
    MonetisationSession session(data.path); // its lobby entry queries the store
    // 5000 is the balance before any grant, and 300 packs of 15000 bring it to 4505000.
    const std::int64_t credited = 5000 + 300 * 15000;
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), credited);
    // The credits are already in at this point; these frames let the orders be consumed.
    session.player().Frames(2);
    EXPECT_TRUE(SandboxStore::instance().Ledger().Orders().empty());
    StoreInAppPurchManager::instance().Init();
    session.player().Frames(3);
    // The second query must leave the balance alone, which fails if even one order stayed owned
    // and was not remembered.
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), credited);
}

TEST(ProductIds, MapBothWaysAndRefuseStrangers) {
    TempFolder data;
    GameSession game(data.path);
    EXPECT_EQ(GoogleInAppPurchManager::GameGoodsIdToGoogleId(1), "com.velmora.orvanta.1500kcoins");
    EXPECT_EQ(GoogleInAppPurchManager::GameGoodsIdToGoogleId(18), "com.velmora.orvanta.vip");
    // An id with no product gives an empty text, and a product with no goods gives -1, so a caller
    // can tell both from real values.
    EXPECT_EQ(GoogleInAppPurchManager::GameGoodsIdToGoogleId(19), "");
    EXPECT_EQ(GoogleInAppPurchManager::SkuToGameGoodId("com.velmora.orvanta.30gems"), 10);
    EXPECT_EQ(GoogleInAppPurchManager::SkuToGameGoodId("com.velmora.orvanta.nothing"), -1);
    EXPECT_FALSE(GoogleInAppPurchManager::ValidSku("sku"));
    EXPECT_FALSE(GoogleInAppPurchManager::ValidSku(""));
    // One entry for each of the goods ids 1 to 18.
    EXPECT_EQ(GoogleInAppPurchManager::myGoods().size(), 18U);
}

} // namespace
