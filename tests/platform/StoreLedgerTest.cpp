/*
 * Exercises StoreLedger on real files in temporary folders. Orders written by one ledger are read
 * back by a second on the same path, so the file alone carries them over. Hand-written files cover
 * loading of damaged text and of single bad entries, and the last test checks that the limit on
 * orders holds both when adding and when loading.
 */
#include "platform/StoreLedger.h"
#include "engine/json/Json.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <fstream>
#include <gtest/gtest.h>
#include <limits>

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
    // In turn: JSON that breaks off, an array where an object is needed, orders that are not a
    // list, and bytes that are not JSON.
    const char* damaged[] = {"{\"orders\": [", "[]", "{\"orders\": 5}", "\x89PNG"};
    for (const char* text : damaged) {
        // Each text gets its own folder, so the file moved aside is number 1 every time.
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
    // The other entries fail on a numeric id, forbidden characters, an empty product, a repeated
    // id and not being an object. For the repeat the first entry wins, so time stays 1.
    EXPECT_EQ(ledger.Orders(), (std::vector<StoreOrder>{{"SBX.ok", "p", 1}}));
    EXPECT_NE(log.Text().find("skipped"), std::string::npos);
}

TEST(StoreLedger, AnUnwritableLedgerRecordsNothing) {
    TempFolder folder;
    // The parent folder does not exist, so the write fails; Add must then leave the order out of
    // memory too, or the list would hold an order the file lacks.
    StoreLedger ledger(folder.path / "missing-folder" / StoreLedger::fileName);
    LogCapture log;
    EXPECT_FALSE(ledger.Add({"SBX.1", "p", 1}));
    EXPECT_TRUE(ledger.Orders().empty());
}

// An order whose written form is as long as an order's can be: the longest id, a product id whose
// every character is escaped, the longest time.
StoreOrder LongestOrder(std::size_t n) {
    std::string id = "SBX." + std::to_string(n);
    // The padding follows the number, so ids stay distinct: 7 gives "SBX.7xxx..." and 70 gives
    // "SBX.70xx...".
    id.resize(StoreLedger::maxIdLength, 'x');
    return {id, std::string(StoreLedger::maxProductLength, '\x01'), std::numeric_limits<std::int64_t>::min()};
}

// Builds the file's text without a ledger, so a test can put more orders in it than Add would
// accept.
std::string LedgerText(const std::vector<StoreOrder>& orders) {
    engine::Json::Value list = engine::Json::Value::array();
    for (const StoreOrder& o : orders) {
        list.push_back({{"orderId", o.orderId}, {"productId", o.productId}, {"time", o.time}});
    }
    return engine::Json::Write({{"version", 1}, {"orders", list}});
}

// A ledger without a bound grew past the 1 MiB that Load takes for damage, and owned more
// orders than the game remembers granting.
TEST(StoreLedger, HoldsAtMostItsMostOrdersAndAlwaysLoadsAgain) {
    const struct {
        const char* name;
        // onFile is how many orders the file starts with, added is what Add must return, and
        // loaded is the count after a second load. In the first case one order is added to
        // maxOrders - 1, which fills the ledger exactly.
        std::size_t onFile;
        bool longest;
        bool added;
        std::size_t loaded;
    } cases[] = {
        {"one short of full, every order at its longest", StoreLedger::maxOrders - 1, true, true,
         StoreLedger::maxOrders},
        {"full", StoreLedger::maxOrders, false, false, StoreLedger::maxOrders},
        {"a file holding more than a ledger may", StoreLedger::maxOrders + 44, false, false,
         StoreLedger::maxOrders},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const auto file = folder.path / StoreLedger::fileName;
        std::vector<StoreOrder> orders;
        for (std::size_t n = 0; n < c.onFile; ++n) {
            orders.push_back(c.longest ? LongestOrder(n) : StoreOrder{"SBX." + std::to_string(n), "p", 1});
        }
        folder.Write(std::string(StoreLedger::fileName), LedgerText(orders));
        LogCapture log;
        StoreLedger ledger(file);
        ledger.Load();
        // The number c.onFile is not used by any order in the file, so a refusal comes from the
        // limit and not from a repeated id.
        EXPECT_EQ(ledger.Add(LongestOrder(c.onFile)), c.added);
        EXPECT_LE(std::filesystem::file_size(file), StoreLedger::maxFileBytes);
        StoreLedger again(file);
        again.Load();
        EXPECT_EQ(again.Orders().size(), c.loaded);
        EXPECT_EQ(again.Orders(), ledger.Orders()) << "what was written is what loads";
    }
}

} // namespace
