#include "platform/SandboxStore.h"
#include "platform/NativeEntry.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>

namespace {

using engine::testing::GameSession;
using engine::testing::TempFolder;

// The store alone, its replies caught where the bridge would take them.
class Sandbox : public ::testing::Test {
protected:
    Sandbox() {
        saved = NativeEntry::toApp;
        savedGrant = SandboxStore::isGrantSaved;
        NativeEntry::toApp = [this](const std::string& message) { replies.push_back(message); };
        SandboxStore::isGrantSaved = [this](std::string_view id) {
            return granted.contains(std::string(id));
        };
        store.SetMode(StandInMode::Scripted);
        store.InitGoogleIAP("", R"(["com.velmora.orvanta.200kcoins","com.velmora.orvanta.vip"])");
        game.player().Frames(1);
        replies.clear();
    }
    ~Sandbox() override {
        NativeEntry::toApp = saved;
        SandboxStore::isGrantSaved = savedGrant;
    }

    TempFolder data;
    GameSession game{data.path};
    SandboxStore& store = SandboxStore::instance();
    std::vector<std::string> replies;
    std::set<std::string> granted;
    std::function<void(const std::string&)> saved;
    std::function<bool(std::string_view)> savedGrant;
};

TEST_F(Sandbox, AConfirmedPaymentIsRecordedThenReportedOnALaterFrame) {
    store.Pay("com.velmora.orvanta.200kcoins");
    EXPECT_EQ(store.PaymentAwaitingAnswer(), "com.velmora.orvanta.200kcoins");
    ASSERT_TRUE(store.AnswerPayment(true));
    ASSERT_EQ(store.Ledger().Orders().size(), 1U);
    EXPECT_TRUE(replies.empty()) << "never inside the call";
    game.player().Frames(1);
    const std::string id = store.Ledger().Orders()[0].orderId;
    EXPECT_EQ(replies,
              std::vector<std::string>{
                  R"({"tag":"googleIap","code":1,"data":"com.velmora.orvanta.200kcoins","orderId":")" + id +
                  "\"}"});
    EXPECT_FALSE(store.AnswerPayment(true)) << "nothing waits any more";
}

TEST_F(Sandbox, CancelAndUnknownProductsAnswerFailure) {
    store.Pay("com.velmora.orvanta.200kcoins");
    store.AnswerPayment(false);
    store.Pay("p.unknown");
    game.player().Frames(1);
    EXPECT_EQ(replies, (std::vector<std::string>{
                           R"({"tag":"googleIap","code":0,"data":"com.velmora.orvanta.200kcoins"})",
                           R"({"tag":"googleIap","code":0,"data":"p.unknown"})"}));
    EXPECT_TRUE(store.Ledger().Orders().empty());
}

TEST_F(Sandbox, AnOrderIsConsumedOnlyAfterItsGrantWasSavedAndAKeptOneNever) {
    store.Pay("com.velmora.orvanta.200kcoins");
    store.AnswerPayment(true);
    store.Pay("com.velmora.orvanta.vip");
    store.AnswerPayment(true);
    game.player().Frames(1);
    for (const StoreOrder& order : store.Ledger().Orders()) {
        granted.insert(order.orderId);
    }
    game.player().Frames(2);
    ASSERT_EQ(store.Ledger().Orders().size(), 1U);
    EXPECT_EQ(store.Ledger().Orders()[0].productId, "com.velmora.orvanta.vip") << "the listing keeps it";
}

TEST_F(Sandbox, AQueryReportsEachOwnedOrderOnceThenSaysItIsDone) {
    store.Pay("com.velmora.orvanta.200kcoins");
    store.AnswerPayment(true);
    game.player().Frames(2); // not granted: it stays owned
    replies.clear();
    store.TryQueryPurchasesInApp();
    game.player().Frames(1);
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_NE(replies[0].find("\"code\":1"), std::string::npos);
    EXPECT_EQ(replies[1], R"({"tag":"googleIap","code":2,"data":""})");
}

} // namespace
