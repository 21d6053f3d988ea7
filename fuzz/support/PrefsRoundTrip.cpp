#include "fuzz/support/PrefsRoundTrip.h"

#include "engine/store/PreferenceStore.h"
#include "fuzz/support/FuzzCheck.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace fuzz {

namespace {

using engine::PreferenceStore;
using engine::PreferenceStoreStatus;

// Defaults no stored value is likely to equal, so a read that fell back to one shows.
constexpr std::int32_t intDefault = -1234567;
constexpr float floatDefault = -0.000123f;
constexpr std::string_view textDefault = "\x01(default)";

constexpr std::string_view intKey = "fuzz.int";
constexpr std::string_view floatKey = "fuzz.float";
constexpr std::string_view textKey = "fuzz.text";

// What a key reads as, whichever kind it holds.
struct Reading {
    bool present = false;
    std::int32_t number = 0;
    float real = 0;
    std::string text;

    static Reading Of(const PreferenceStore& store, const std::string& key) {
        return {store.HasKey(key), store.GetInt(key, intDefault), store.GetFloat(key, floatDefault),
                store.GetString(key, textDefault)};
    }
    bool operator==(const Reading& other) const {
        const bool sameReal = real == other.real || (std::isnan(real) && std::isnan(other.real));
        return present == other.present && number == other.number && sameReal && text == other.text;
    }
};

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The keys of the file's table as the store reads them (as text), or none when the file is no
// database with such a table. Read before the store opens it.
std::vector<std::string> KeysOf(const std::filesystem::path& file) {
    std::vector<std::string> keys;
    sqlite3* raw = nullptr;
    if (sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(raw, "SELECT key FROM prefs", -1, &select, nullptr) == SQLITE_OK) {
            while (sqlite3_step(select) == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
                const int size = sqlite3_column_bytes(select, 0);
                keys.emplace_back(text != nullptr ? std::string(text, static_cast<std::size_t>(size)) : "");
            }
        }
        sqlite3_finalize(select);
    }
    sqlite3_close_v2(raw);
    return keys;
}

// The file a damaged store was moved to; none when there is none.
std::optional<std::filesystem::path> AsideFile(const std::filesystem::path& dataFolder) {
    const std::string prefix = std::string(PreferenceStore::FileName) + ".corrupt-";
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm") &&
            !name.ends_with("-journal")) {
            return entry.path();
        }
    }
    return std::nullopt;
}

} // namespace

void CheckStoreKeepsItsValues(const std::filesystem::path& dataFolder) {
    const std::filesystem::path file = dataFolder / PreferenceStore::FileName;
    const std::string original = Bytes(file);
    std::vector<std::string> keys = KeysOf(file);

    auto first = PreferenceStore::Open(dataFolder);
    // A store SQLite cannot use for a reason other than damage (a later file format) stops the
    // game with a message, and nothing of it may be lost.
    if (first.status == PreferenceStoreStatus::Failed) {
        Require(Bytes(file) == original, "a store that cannot be opened is left as it was");
        return;
    }
    Require(first.status == PreferenceStoreStatus::Opened || first.status == PreferenceStoreStatus::Recovered,
            "a store opens, or is moved aside and begun afresh");
    if (first.status == PreferenceStoreStatus::Recovered) {
        const auto aside = AsideFile(dataFolder);
        Require(aside && Bytes(*aside) == original, "a damaged store is moved aside as it was found");
        keys.clear();
    }
    std::vector<std::pair<std::string, Reading>> kept;
    for (const std::string& key : keys) {
        if (key != intKey && key != floatKey && key != textKey) {
            kept.emplace_back(key, Reading::Of(*first.store, key));
        }
    }
    first.store->SetInt(intKey, 7);
    first.store->SetFloat(floatKey, 0.5f);
    first.store->SetString(textKey, "written");
    Require(first.store->Save(), "an opened store saves");
    first.store.reset();

    auto second = PreferenceStore::Open(dataFolder);
    Require(second.status == PreferenceStoreStatus::Opened, "a store the game saved opens as it is");
    Require(second.store->GetInt(intKey, intDefault) == 7, "a written integer reads back");
    Require(second.store->GetFloat(floatKey, floatDefault) == 0.5f, "a written number reads back");
    Require(second.store->GetString(textKey, textDefault) == "written", "a written text reads back");
    for (const auto& [key, reading] : kept) {
        Require(Reading::Of(*second.store, key) == reading, "a stored value reads the same after a save");
    }
}

} // namespace fuzz
