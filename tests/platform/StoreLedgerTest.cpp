#include "platform/StoreLedger.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

namespace {

using engine::testing::LogCapture;
using engine::testing::TempFolder;

TEST(StoreLedger, KeepsOrdersAcrossLoads) {
    TempFolder folder;
    const auto file = folder.path / StoreLedger::fileName;
    {
        StoreLedger ledger(file);
        ledger.Load();
        EXPECT_TRUE(ledger.Orders().empty());
        ASSERT_TRUE(ledger.Add({"SBX.1", "p.coins", 10}));
        ASSERT_TRUE(ledger.Add({"SBX.2", "p.vip", 11}));
        ASSERT_TRUE(ledger.Remove("SBX.1"));
    }
    StoreLedger again(file);
    again.Load();
    EXPECT_EQ(again.Orders(), (std::vector<StoreOrder>{{"SBX.2", "p.vip", 11}}));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp")) << "nothing is left half written";
}

TEST(StoreLedger, ADamagedLedgerIsMovedAsideAndTheStoreStartsEmpty) {
    const char* damaged[] = {"{\"orders\": [", "[]", "{\"orders\": 5}", "\x89PNG"};
    for (const char* text : damaged) {
        TempFolder folder;
        folder.Write(std::string(StoreLedger::fileName), text);
        LogCapture log;
        StoreLedger ledger(folder.path / StoreLedger::fileName);
        ledger.Load();
        EXPECT_TRUE(ledger.Orders().empty()) << text;
        EXPECT_NE(log.Text().find("unreadable"), std::string::npos) << text;
        EXPECT_TRUE(
            std::filesystem::exists(folder.path / (std::string(StoreLedger::fileName) + ".damaged.1")))
            << text;
    }
}

TEST(StoreLedger, SkipsEntriesThatAreNotOrders) {
    TempFolder folder;
    folder.Write(std::string(StoreLedger::fileName),
                 R"({"orders": [{"orderId": "SBX.ok", "productId": "p", "time": 1},
                               {"orderId": 5, "productId": "p", "time": 1},
                               {"orderId": "bad id/..", "productId": "p", "time": 1},
                               {"orderId": "SBX.x", "productId": "", "time": 1},
                               {"orderId": "SBX.ok", "productId": "p", "time": 2},
                               "text"]})");
    LogCapture log;
    StoreLedger ledger(folder.path / StoreLedger::fileName);
    ledger.Load();
    EXPECT_EQ(ledger.Orders(), (std::vector<StoreOrder>{{"SBX.ok", "p", 1}}));
    EXPECT_NE(log.Text().find("skipped"), std::string::npos);
}

TEST(StoreLedger, AnUnwritableLedgerRecordsNothing) {
    TempFolder folder;
    StoreLedger ledger(folder.path / "missing-folder" / StoreLedger::fileName);
    LogCapture log;
    EXPECT_FALSE(ledger.Add({"SBX.1", "p", 1}));
    EXPECT_TRUE(ledger.Orders().empty());
}

} // namespace
