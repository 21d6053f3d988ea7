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
    static constexpr std::uintmax_t maxFileBytes = 1 << 20;
    static constexpr std::size_t maxIdLength = 64;
    static constexpr std::size_t maxProductLength = 128;

    explicit StoreLedger(std::filesystem::path file) : file(std::move(file)) {}

    // Reads the file. A damaged file is moved aside (nothing is lost) with an error log and the
    // ledger starts empty; an entry that is not a well-formed order is skipped with a warning.
    void Load();
    const std::vector<StoreOrder>& Orders() const { return orders; }
    bool Owns(std::string_view orderId) const { return Find(orderId) != nullptr; }
    // None when the ledger does not own it.
    const StoreOrder* Find(std::string_view orderId) const;
    const std::filesystem::path& File() const { return file; }

    // Both write the ledger at once; false, with the ledger unchanged, when it cannot be written.
    bool Add(const StoreOrder& order);
    bool Remove(std::string_view orderId);

    static bool IsWellFormedId(std::string_view orderId);

private:
    bool Save(const std::vector<StoreOrder>& next) const;
    void MoveAside(std::string_view why) const;

    std::filesystem::path file;
    std::vector<StoreOrder> orders;
};
