/*
 * Keeps the owned orders in memory and mirrors them to a JSON file. Load fills the list from disk
 * and moves an unreadable file aside. Add and Remove build the changed list as a copy, hand it to
 * Save, and take it over only when Save succeeds, so memory does not run ahead of the file.
 * ReadOrder and the size limits decide which entries Load accepts.
 */
#include "platform/StoreLedger.h"

#include "engine/json/Json.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spdlog/spdlog.h>
#include <sstream>
#include <unistd.h>

namespace {

using engine::Json;

// The longest entry the writer can make: every character of a product id may need a six-byte
// escape, and a time may take 20 digits and a sign.
constexpr std::size_t longestEntryBytes =
    std::string_view(R"({"orderId":"","productId":"","time":},)").size() + StoreLedger::maxIdLength +
    6 * StoreLedger::maxProductLength + 20;
// longestEntryBytes comes to 38 + 64 + 6 * 128 + 20 = 890, so 500 entries and this 25-byte frame
// make 445025 bytes, under the limit of 1048576.
constexpr std::size_t frameBytes = std::string_view(R"({"version":1,"orders":[]})").size();
static_assert(frameBytes + StoreLedger::maxOrders * longestEntryBytes <= StoreLedger::maxFileBytes,
              "a full ledger must load again");

// One write may take only part of the bytes, so the rest is sent until none is left. A call that a
// signal interrupts is repeated; another error ends the loop with false.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder that holds the name is synced too.
void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::optional<StoreOrder> ReadOrder(const Json::Value& entry) {
    // Looking up a key with a default throws on a value that is not an object, so this test comes
    // first.
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const auto orderId = Json::TryAs<std::string>(entry.value("orderId", Json::Value()));
    const auto productId = Json::TryAs<std::string>(entry.value("productId", Json::Value()));
    const auto time = Json::TryAs<std::int64_t>(entry.value("time", Json::Value()));
    if (!orderId || !productId || !time || !StoreLedger::IsWellFormedId(*orderId) || productId->empty() ||
        productId->size() > StoreLedger::maxProductLength) {
        return std::nullopt;
    }
    return StoreOrder{*orderId, *productId, *time};
}

} // namespace

bool StoreLedger::IsWellFormedId(std::string_view orderId) {
    return !orderId.empty() && orderId.size() <= maxIdLength &&
           std::all_of(orderId.begin(), orderId.end(), [](char c) {
               // isalnum is undefined for a negative char, hence the cast.
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-';
           });
}

void StoreLedger::Load() {
    orders.clear();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        return;
    }
    // The size is tested before the file is read, so an oversized one is not pulled into memory.
    // If file_size fails it returns the largest value, and the file is moved aside too.
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > maxFileBytes) {
        MoveAside("it is not a regular file of at most 1 MiB");
        return;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off; broken JSON comes back as a discarded value.
    const Json::Value root = Json::Value::parse(text.str(), nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("orders") || !root["orders"].is_array()) {
        MoveAside("it is not a ledger");
        return;
    }
    for (const Json::Value& entry : root["orders"]) {
        auto order = ReadOrder(entry);
        // Of two entries with the same id the first is kept. Skipped entries leave the file at the
        // next successful save, which writes the accepted orders alone.
        if (!order || Owns(order->orderId)) {
            spdlog::warn("Sandbox store: skipped a ledger entry that is not a well-formed order");
        } else if (IsFull()) {
            spdlog::warn("Sandbox store: skipped a ledger entry beyond the {} orders a ledger holds",
                         maxOrders);
        } else {
            orders.push_back(std::move(*order));
        }
    }
}

const StoreOrder* StoreLedger::Find(std::string_view orderId) const {
    // The pointer refers into orders, so it holds only until the next Load, Add or Remove.
    const auto found = std::find_if(orders.begin(), orders.end(),
                                    [orderId](const StoreOrder& o) { return o.orderId == orderId; });
    return found != orders.end() ? &*found : nullptr;
}

bool StoreLedger::Add(const StoreOrder& order) {
    if (IsFull()) {
        spdlog::error("Sandbox store: the ledger already holds {} orders; order {} is not recorded",
                      maxOrders, order.orderId);
        return false;
    }
    std::vector<StoreOrder> next = orders;
    next.push_back(order);
    if (!Save(next)) {
        return false;
    }
    orders = std::move(next);
    return true;
}

bool StoreLedger::Remove(std::string_view orderId) {
    return Remove(std::vector<std::string>{std::string(orderId)});
}

bool StoreLedger::Remove(const std::vector<std::string>& orderIds) {
    std::vector<StoreOrder> next = orders;
    std::erase_if(next, [&orderIds](const StoreOrder& o) {
        return std::find(orderIds.begin(), orderIds.end(), o.orderId) != orderIds.end();
    });
    // Ids the ledger does not own are ignored. If none matches, the call succeeds without touching
    // the file, so a removal can be repeated.
    if (next.size() == orders.size()) {
        return true;
    }
    if (!Save(next)) {
        return false;
    }
    orders = std::move(next);
    return true;
}

bool StoreLedger::Save(const std::vector<StoreOrder>& next) const {
    Json::Value root = Json::Value::object();
    root["version"] = 1;
    root["orders"] = Json::Value::array();
    for (const StoreOrder& order : next) {
        root["orders"].push_back(
            {{"orderId", order.orderId}, {"productId", order.productId}, {"time", order.time}});
    }
    const std::string text = Json::Write(root);
    if (text.size() > maxFileBytes) {
        spdlog::error(
            "Sandbox store: the ledger would take {} bytes, more than the {} it may; nothing is written",
            text.size(), maxFileBytes);
        return false;
    }
    // The temporary file sits in the ledger's own folder because rename replaces a file atomically
    // only within one file system.
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    // Leftovers of a killed run are truncated, and a newly made file is open to its owner alone.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        spdlog::error("Sandbox store: cannot write the ledger {}: {}", temporary.string(),
                      std::strerror(errno));
        return false;
    }
    // The bytes are synced before the rename; otherwise a crash could leave the ledger's name on a
    // file whose contents had not reached the disk.
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    ::close(fd);
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
        spdlog::error("Sandbox store: cannot write the ledger {}: {}", file.string(), std::strerror(errno));
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

void StoreLedger::MoveAside(std::string_view why) const {
    // Numbered, so an earlier damaged ledger is never overwritten.
    std::filesystem::path aside;
    std::error_code error;
    for (int n = 1; n < 1000; ++n) {
        aside = file;
        aside += ".damaged." + std::to_string(n);
        // The first free number is taken: with .damaged.1 present the file becomes .damaged.2.
        if (!std::filesystem::exists(aside, error)) {
            break;
        }
    }
    std::filesystem::rename(file, aside, error);
    spdlog::error(
        "Sandbox store: the ledger {} is unreadable ({}); it was moved to {} and the store starts empty",
        file.string(), why, error ? "nowhere, the move failed" : aside.string());
}
