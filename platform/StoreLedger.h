#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// One order the sandbox store holds as owned.
struct StoreOrder {
    std::string orderId;
    std::string productId;
    // Seconds since the epoch when the player confirmed it.
    std::int64_t time = 0;

    bool operator==(const StoreOrder&) const = default;
};

// The sandbox store's record of owned orders, a JSON file of its own in the data folder. It is
// apart from the preference store on purpose: like a real store's records it outlives a
// clearing of the game's data, so a re-query can still restore what was bought. Every change is
// written to a new file that is synced and then renamed over the old one, so a kill leaves
// either the old ledger or the new one, never a torn one.
class StoreLedger final {
public:
    static constexpr std::string_view fileName = "store-ledger.json";
    // A larger file is not one this ledger wrote: Load takes it for damage.
    static constexpr std::uintmax_t maxFileBytes = 1 << 20;
    static constexpr std::size_t maxIdLength = 64;
    static constexpr std::size_t maxProductLength = 128;
    // The most orders owned at once. A payment is refused while the ledger is full, so whoever
    // remembers the orders it has granted needs to remember no more than this many owned ones.
    static constexpr std::size_t maxOrders = 500;

    explicit StoreLedger(std::filesystem::path file) : file(std::move(file)) {}

    // Reads the file. A damaged file is moved aside (nothing is lost) with an error log and the
    // ledger starts empty; an entry that is not a well-formed order, or one beyond the most
    // orders a ledger holds, is skipped with a warning.
    void Load();
    const std::vector<StoreOrder>& Orders() const { return orders; }
    bool IsFull() const { return orders.size() >= maxOrders; }
    bool Owns(std::string_view orderId) const { return Find(orderId) != nullptr; }
    // None when the ledger does not own it.
    const StoreOrder* Find(std::string_view orderId) const;
    const std::filesystem::path& File() const { return file; }

    // Both write the ledger at once; false, with the ledger unchanged, when it cannot be written
    // (or, for Add, when it is full).
    bool Add(const StoreOrder& order);
    bool Remove(std::string_view orderId);
    // All in one write.
    bool Remove(const std::vector<std::string>& orderIds);

    static bool IsWellFormedId(std::string_view orderId);

private:
    bool Save(const std::vector<StoreOrder>& next) const;
    void MoveAside(std::string_view why) const;

    std::filesystem::path file;
    std::vector<StoreOrder> orders;
};
