#pragma once

#include "poker/analysis/ExactReturn.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class PayoutConfig;

// Solved returns kept in the data folder under analysis/, one file per paytable content and hand count,
// so each is solved once per install. A file that is damaged, cut short or made for another paytable, hand
// count or version is ignored and solved again.
class ReturnCache final {
public:
    // Raised whenever the solver's answers or the file's layout change.
    static constexpr int Version = 1;

    explicit ReturnCache(std::filesystem::path dataFolder);

    // The return of `paytable` at `coins` and `hands`: from the cache, or solved and stored there.
    ExactReturn Get(const PayoutConfig& paytable, int coins, int hands) const;
    std::optional<ExactReturn> Load(uint64_t paytableHash, int hands, int coins) const;
    // Keeps the file's other coin columns; a file that cannot be written only costs a later solve.
    void Store(uint64_t paytableHash, int hands, int coins, const ExactReturn& solved) const;

    // A hash of everything that decides the return: the deck's cards in order and every row's hand and pays.
    static uint64_t ContentHash(const PayoutConfig& paytable);
    std::filesystem::path FileFor(uint64_t paytableHash, int hands) const;
    // The coin columns of a cache file's text that belong to that paytable and hand count; none when the
    // text is not such a file.
    static std::optional<std::string> Validate(const std::string& text, uint64_t paytableHash, int hands);

private:
    std::filesystem::path folder;
};
