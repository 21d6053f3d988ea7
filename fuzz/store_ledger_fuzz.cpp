// The sandbox store's ledger as whatever a disk or a hand left in it: loaded as the store does,
// a file it cannot read is kept aside whole, and the orders it read survive the store's next
// writes.
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzLog.h"
#include "fuzz/support/ScratchFolder.h"
#include "platform/StoreLedger.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

namespace {

// Reads the file in binary, so the comparison with the input is byte for byte.
std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads the file through a second ledger, so the result is what reached the disk and not what the
// first one still holds in memory.
std::vector<StoreOrder> Reloaded(const std::filesystem::path& file) {
    StoreLedger ledger(file);
    ledger.Load();
    return ledger.Orders();
}

void CheckWellFormed(const std::vector<StoreOrder>& orders) {
    std::set<std::string> ids;
    for (const StoreOrder& order : orders) {
        fuzz::Require(StoreLedger::IsWellFormedId(order.orderId), "a loaded order has a well-formed id");
        fuzz::Require(!order.productId.empty() && order.productId.size() <= StoreLedger::maxProductLength,
                      "a loaded order names a product");
        // insert gives false for an id already in the set, so a repeated order stops the run.
        fuzz::Require(ids.insert(order.orderId).second, "a loaded order is held once");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder = [] {
        fuzz::QuietLog();
        return fuzz::ScratchFolder();
    }();
    folder.Clear();
    const std::string_view bytes = fuzz::AsText(data, size);
    folder.Write(StoreLedger::fileName, bytes);
    const auto file = folder / StoreLedger::fileName;
    StoreLedger ledger(file);
    ledger.Load();
    std::vector<StoreOrder> expected = ledger.Orders();
    CheckWellFormed(expected);
    // The file was written just above, so its absence after Load means that it was moved aside.
    if (!std::filesystem::exists(file)) {
        fuzz::Require(expected.empty(), "a ledger moved aside starts empty");
        // The folder was emptied for this input, so the aside name ends in 1.
        fuzz::Require(Bytes(folder / (std::string(StoreLedger::fileName) + ".damaged.1")) == bytes,
                      "an unreadable ledger is moved aside as it was found");
        return 0;
    }
    const StoreOrder added{"fuzz-order-1", "com.example.fuzz", 1};
    // An input may itself hold the id fuzz-order-1; then nothing is added and expected stays as
    // loaded, as it does when the ledger is full.
    if (ledger.IsFull()) {
        fuzz::Require(!ledger.Add(added), "a full ledger refuses an order");
    } else if (!ledger.Owns(added.orderId)) {
        fuzz::Require(ledger.Add(added), "an order is added to a loaded ledger");
        expected.push_back(added);
    }
    fuzz::Require(expected.size() <= StoreLedger::maxOrders, "a ledger holds no more orders than it may");
    // The vectors are compared in sequence, so an added order must come last. When none was added,
    // this checks that a second load gives what the first gave.
    fuzz::Require(Reloaded(file) == expected, "the ledger reads back what it holds after an order is added");
    if (expected.empty()) {
        return 0;
    }
    // Taking the first order shows that the others keep their places: A, B, C must read back as B,
    // C.
    fuzz::Require(ledger.Remove(expected.front().orderId), "an order is removed from a loaded ledger");
    expected.erase(expected.begin());
    fuzz::Require(Reloaded(file) == expected,
                  "the ledger reads back what it holds after an order is removed");
    return 0;
}
