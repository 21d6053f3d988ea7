/*
 * Drives the shared SandboxStore through payments, answers, queries and frames, and compares its
 * replies and its ledger with what is expected. The fixture replaces two static hooks: replies
 * land in a vector, and a map decides whether the game has granted and saved an order. Pay starts
 * a payment and AnswerPayment settles it, but replies are delivered by a later frame, so tests run
 * Frames before reading them. Orders that are owned stay in the ledger until a saved grant lets
 * them be consumed.
 */
#include "platform/SandboxStore.h"
#include "platform/NativeEntry.h"
#include "support/GameSession.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using engine::testing::GameSession;
using engine::testing::TempFolder;

// The store alone, its replies caught where the bridge would take them.
class Sandbox : public ::testing::Test {
protected:
    // The hooks and the store outlive a single test, so the previous hooks are kept here for the
    // destructor to put back.
    Sandbox() {
        saved = NativeEntry::toApp;
        savedGrant = SandboxStore::grantOf;
        NativeEntry::toApp = [this](const std::string& message) { replies.push_back(message); };
        // An id absent from the map answers None, so an order counts as not granted until a test
        // writes its entry.
        SandboxStore::grantOf = [this](std::string_view id) {
            const auto found = grants.find(std::string(id));
            return found != grants.end() ? found->second : SandboxStore::Grant::None;
        };
        store.SetMode(StandInMode::Scripted);
        store.InitGoogleIAP("", R"(["com.velmora.orvanta.200kcoins","com.velmora.orvanta.vip"])");
        // Lets replies caused by the set-up arrive, then drops them, so each test starts with an
        // empty list.
        game.player().Frames(1);
        replies.clear();
    }
    // Both lambdas capture this fixture; left installed, they would be called on a destroyed
    // object.
    ~Sandbox() override {
        NativeEntry::toApp = saved;
        SandboxStore::grantOf = savedGrant;
    }

    TempFolder data;
    // Members are built in declaration order and destroyed in reverse, so the folder must stand
    // above the session that uses its path.
    GameSession game{data.path};
    SandboxStore& store = SandboxStore::instance();
    std::vector<std::string> replies;
    std::map<std::string, SandboxStore::Grant> grants;
    std::function<void(const std::string&)> saved;
    std::function<SandboxStore::Grant(std::string_view)> savedGrant;
};

TEST_F(Sandbox, AConfirmedPaymentIsRecordedThenReportedOnALaterFrame) {
    store.Pay("com.velmora.orvanta.200kcoins");
    EXPECT_EQ(store.PaymentAwaitingAnswer(), "com.velmora.orvanta.200kcoins");
    ASSERT_TRUE(store.AnswerPayment(true));
    ASSERT_EQ(store.Ledger().Orders().size(), 1U);
    EXPECT_TRUE(replies.empty()) << "never inside the call";
    game.player().Frames(1);
    // The store makes up the order id, so the expected reply is built from the one in the ledger.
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
    // Both failures arrive in the order of the Pay calls and carry no orderId, since neither
    // payment became an order.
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
    // Both orders are marked saved, so only the difference between the products can explain why
    // one remains.
    for (const StoreOrder& order : store.Ledger().Orders()) {
        grants[order.orderId] = SandboxStore::Grant::Saved;
    }
    game.player().Frames(2);
    ASSERT_EQ(store.Ledger().Orders().size(), 1U);
    EXPECT_EQ(store.Ledger().Orders()[0].productId, "com.velmora.orvanta.vip") << "the listing keeps it";
}

TEST_F(Sandbox, AQueryReportsEachOwnedOrderOnceThenSaysItIsDone) {
    store.Pay("com.velmora.orvanta.200kcoins");
    store.AnswerPayment(true);
    game.player().Frames(2); // not granted: it stays owned
    // Drops the payment's own report, so the two replies counted below come from the query: one
    // for the owned order and one closing reply with code 2.
    replies.clear();
    store.TryQueryPurchasesInApp();
    game.player().Frames(1);
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_NE(replies[0].find("\"code\":1"), std::string::npos);
    EXPECT_EQ(replies[1], R"({"tag":"googleIap","code":2,"data":""})");
}

// A grant the game could not save yet keeps its order owned for as long as that lasts; an
// order the game did not grant is left for the next query.
TEST_F(Sandbox, AnOrderWaitsWhileItsGrantIsUnsavedAndIsConsumedOnceSaved) {
    store.Pay("com.velmora.orvanta.200kcoins");
    store.AnswerPayment(true);
    game.player().Frames(1);
    const std::string id = store.Ledger().Orders().at(0).orderId;
    const struct {
        const char* step;
        SandboxStore::Grant grant;
        bool owned;
    } steps[] = {
        {"granted, its save failing", SandboxStore::Grant::Unsaved, true},
        {"still failing many frames on", SandboxStore::Grant::Unsaved, true},
        {"saved at last", SandboxStore::Grant::Saved, false},
    };
    // The steps act on one order in turn: it must survive ten frames while unsaved and be gone
    // within five once saved.
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        grants[id] = s.grant;
        game.player().Frames(5);
        EXPECT_EQ(store.Ledger().Owns(id), s.owned);
    }
}

TEST_F(Sandbox, AnOrderTheGameDidNotGrantStaysOwnedForTheNextQuery) {
    store.Pay("com.velmora.orvanta.200kcoins");
    store.AnswerPayment(true);
    game.player().Frames(3);
    const std::string id = store.Ledger().Orders().at(0).orderId;
    grants[id] = SandboxStore::Grant::Saved; // saved later, by another road: nothing asks again
    game.player().Frames(3);
    EXPECT_TRUE(store.Ledger().Owns(id));
    // The same Saved answer that had no effect during the last three frames counts now, because
    // the query takes the order up again.
    store.TryQueryPurchasesInApp();
    game.player().Frames(3);
    EXPECT_FALSE(store.Ledger().Owns(id)) << "the query reported it, and it was found saved";
}

// A confirmed order must always find room in the ledger, so the store refuses a payment before
// the player confirms it once the owned orders and the payments waiting fill the ledger.
TEST_F(Sandbox, AFullLedgerRefusesAPaymentBeforeTheConfirmShows) {
    const std::string coins = "com.velmora.orvanta.200kcoins";
    std::string text = R"({"version":1,"orders":[)";
    // Stops one short of the limit: with a limit of 3 this would write SBX.0 and SBX.1, leaving
    // one room.
    for (std::size_t n = 0; n + 1 < StoreLedger::maxOrders; ++n) {
        text += (n > 0 ? "," : "") + std::string(R"({"orderId":"SBX.)") + std::to_string(n) +
                R"(","productId":")" + coins + R"(","time":1})";
    }
    data.Write(std::string(StoreLedger::fileName), text + "]}");
    store.Ledger().Load();
    store.Pay(coins); // the last room
    // The first payment is still unanswered but already takes the last room, so this one is
    // refused and its failure is the only reply so far.
    store.Pay(coins);
    game.player().Frames(1);
    EXPECT_EQ(replies, std::vector<std::string>{R"({"tag":"googleIap","code":0,"data":")" + coins + R"("})"});
    ASSERT_TRUE(store.AnswerPayment(true));
    EXPECT_FALSE(store.PaymentAwaitingAnswer()) << "the second payment never asked the player";
    EXPECT_EQ(store.Ledger().Orders().size(), StoreLedger::maxOrders);
    replies.clear();
    store.Pay(coins);
    EXPECT_FALSE(store.PaymentAwaitingAnswer());
    game.player().Frames(1);
    // One frame delivers both: the success of the payment confirmed above, then the refusal of the
    // latest one.
    ASSERT_EQ(replies.size(), 2U);
    EXPECT_NE(replies[0].find(R"("code":1)"), std::string::npos) << "the confirmed order is reported";
    EXPECT_EQ(replies[1], R"({"tag":"googleIap","code":0,"data":")" + coins + R"("})");
}

} // namespace
