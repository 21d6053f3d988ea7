/*
 * Answers a paytable's exact return from a JSON file when one matches, and otherwise solves it and
 * writes the result back. A hash of the paytable's content and the hand count name the file and
 * are checked again inside it, while the coin count picks one entry within. Loading, storing and
 * validating all pass the text through the same strict parse, so later code reads the numbers
 * without testing them again. A failed read or write costs only another solve.
 */
#include "poker/analysis/ReturnCache.h"

#include "poker/analysis/PaytableSolver.h"
#include "poker/rules/PayoutConfig.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <spdlog/fmt/fmt.h>
#include <spdlog/spdlog.h>

namespace {

// The standard 64-bit FNV-1a start value and multiplier. Changing either gives paytables new
// hashes, so files already stored are no longer found.
constexpr uint64_t FnvOffset = 14695981039346656037ULL;
constexpr uint64_t FnvPrime = 1099511628211ULL;

void Mix(uint64_t& hash, std::string_view text) {
    for (const char c : text) {
        // Where char is signed, a byte of 0x80 or more would widen to a negative number and flip
        // the upper bits too; the cast keeps the hash equal across platforms.
        hash = (hash ^ static_cast<unsigned char>(c)) * FnvPrime;
    }
    // A separator, so that "ab" + "c" and "a" + "bc" differ.
    hash = (hash ^ 0xFFU) * FnvPrime;
}

std::string HashText(uint64_t hash) {
    // Padded to sixteen digits, so 255 gives 00000000000000ff. The file name and the "paytable"
    // field share this form.
    return fmt::format("{:016x}", hash);
}

// The parsed file, or null when it is not one of ours for that paytable and hand count.
nlohmann::json Parse(const std::string& text, uint64_t paytableHash, int hands) {
    // With exceptions off, malformed text yields a discarded value, which fails the object test.
    // That test must stay first, because value() throws on anything but an object.
    nlohmann::json file = nlohmann::json::parse(text, nullptr, false);
    if (!file.is_object() || file.value("version", -1) != ReturnCache::Version ||
        file.value("paytable", std::string()) != HashText(paytableHash) || file.value("hands", -1) != hands ||
        !file.contains("returns") || !file["returns"].is_object()) {
        return nullptr;
    }
    // One bad entry rejects the whole file, so a key such as "6" or "05" also discards good
    // columns beside it. An empty set of returns passes.
    for (const auto& [coins, entry] : file["returns"].items()) {
        const bool column = coins.size() == 1 && coins[0] >= '1' && coins[0] <= '5';
        if (!column || !entry.is_object() || !entry.contains("numerator") || !entry.contains("denominator") ||
            !entry["numerator"].is_string() || !entry["denominator"].is_string()) {
            return nullptr;
        }
        const auto numerator = ExactReturn::FromText(entry["numerator"].get<std::string>());
        const auto denominator = ExactReturn::FromText(entry["denominator"].get<std::string>());
        if (!numerator || !denominator || *denominator <= 0) {
            return nullptr;
        }
    }
    return file;
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

ReturnCache::ReturnCache(std::filesystem::path dataFolder) : folder(std::move(dataFolder) / "analysis") {}

std::filesystem::path ReturnCache::FileFor(uint64_t paytableHash, int hands) const {
    return folder / fmt::format("{}-{}-hands.json", HashText(paytableHash), hands);
}

std::optional<std::string> ReturnCache::Validate(const std::string& text, uint64_t paytableHash, int hands) {
    const nlohmann::json file = Parse(text, paytableHash, hands);
    if (file.is_null()) {
        return std::nullopt;
    }
    return file["returns"].dump();
}

std::optional<ExactReturn> ReturnCache::Load(uint64_t paytableHash, int hands, int coins) const {
    const std::filesystem::path path = FileFor(paytableHash, hands);
    const auto text = ReadFile(path);
    if (!text) {
        return std::nullopt;
    }
    const nlohmann::json file = Parse(*text, paytableHash, hands);
    if (file.is_null()) {
        spdlog::warn("The cached return {} is damaged or made for another paytable; it is solved again",
                     path.string());
        return std::nullopt;
    }
    const auto found = file["returns"].find(std::to_string(coins));
    // A sound file that lacks this column is an ordinary miss, so it gives no warning.
    if (found == file["returns"].end()) {
        return std::nullopt;
    }
    return ExactReturn{*ExactReturn::FromText((*found)["numerator"].get<std::string>()),
                       *ExactReturn::FromText((*found)["denominator"].get<std::string>())};
}

void ReturnCache::Store(uint64_t paytableHash, int hands, int coins, const ExactReturn& solved) const {
    const std::filesystem::path path = FileFor(paytableHash, hands);
    // Starts as null, so a missing file and a rejected one both lead to the fresh skeleton below.
    nlohmann::json file;
    if (const auto text = ReadFile(path)) {
        file = Parse(*text, paytableHash, hands);
    }
    if (file.is_null()) {
        file = {{"version", Version},
                {"paytable", HashText(paytableHash)},
                {"hands", hands},
                {"returns", nlohmann::json::object()}};
    }
    file["returns"][std::to_string(coins)] = {{"numerator", ExactReturn::ToText(solved.numerator)},
                                              {"denominator", ExactReturn::ToText(solved.denominator)}};
    std::error_code error;
    // The error is not tested here: without the folder the stream fails to open, and the flush
    // check reports it.
    std::filesystem::create_directories(folder, error);
    // Written aside and renamed over, so a kill mid-write never leaves half a file under the real name.
    const std::filesystem::path written = path.string() + ".tmp";
    {
        // The inner block closes the stream before the rename, which Windows can refuse while the
        // file is open.
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out << file.dump();
        // Flushing brings out buffered write errors while the earlier file is still untouched.
        if (!out.flush()) {
            spdlog::warn("The return could not be cached in {}; it will be solved again", written.string());
            return;
        }
    }
    std::filesystem::rename(written, path, error);
    if (error) {
        spdlog::warn("The return could not be cached in {}: {}", path.string(), error.message());
    }
}

ExactReturn ReturnCache::Get(const PayoutConfig& paytable, int coins, int hands) const {
    const uint64_t hash = ContentHash(paytable);
    // Load and Store take hands before coins, the reverse of Get and Return; swapped arguments
    // would still compile.
    if (const auto cached = Load(hash, hands, coins)) {
        return *cached;
    }
    const ExactReturn solved = PaytableSolver(paytable).Return(coins, hands);
    Store(hash, hands, coins, solved);
    return solved;
}

uint64_t ReturnCache::ContentHash(const PayoutConfig& paytable) {
    uint64_t hash = FnvOffset;
    // Raising Version therefore changes the file names as well as failing the check inside older
    // files.
    Mix(hash, fmt::format("version {}", Version));
    for (const auto& card : paytable.deck->cards) {
        Mix(hash, card->GetName());
    }
    for (const PayoutConfigRow& row : paytable.GetRowPokers()) {
        Mix(hash, row.PM != nullptr ? row.PM->ToString() : "none");
        // Every column is hashed, so changing only the five-coin pay also retires the stored
        // one-coin return.
        for (int coins = 1; coins <= PayoutConfigRow::MaxCoins; ++coins) {
            Mix(hash, std::to_string(row.PayFor(coins)));
        }
    }
    return hash;
}
