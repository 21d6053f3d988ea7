// Writes the seeds that no file of the sources holds as it is: a saved game (as its file and as
// its table), the sandbox store's ledger, the native layer's messages and the stored texts are
// what the real game makes while it plays the given scripts of the tests, headless in fresh data
// folders; the texts to lay out are those the game's templates show. So they follow the game as
// it changes.
//   orvanta_fuzz_seeds OUT_DIR SCRIPT...
#include "engine/host/EngineComponents.h"
#include "engine/host/GameHost.h"
#include "engine/script/ScriptRunner.h"
#include "engine/store/PreferenceStore.h"
#include "fuzz/support/FuzzLog.h"
#include "fuzz/support/PrefsTable.h"
#include "fuzz/support/ScratchFolder.h"
#include "game/GameSetup.h"
#include "platform/NativeEntry.h"
#include "platform/StoreLedger.h"

#include <cstdio>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Plays the script on the game in a fresh data folder; the messages of the native layer it saw.
std::vector<std::string> Play(const fs::path& script, const fs::path& dataFolder) {
    std::vector<std::string> messages;
    engine::GameHost::Options options;
    options.dataFolder = dataFolder;
    options.resourceDir = ORVANTA_RESOURCE_DIR;
    options.links = engine::OsServices::LinkMode::Record;
    auto opened = engine::GameHost::Open(std::move(options));
    if (!opened.host || !opened.host->LoadScene("Scenes/Main")) {
        std::fprintf(stderr, "The game does not open; no seeds from %s\n", script.c_str());
        return messages;
    }
    const auto forward = NativeEntry::toApp;
    NativeEntry::toApp = [&messages, forward](const std::string& message) {
        messages.push_back(message);
        forward(message);
    };
    engine::ScriptRunner runner(opened.host->GetEngine(), [](const fs::path&) { return true; });
    // A script that no longer passes still leaves what the game wrote up to its failure.
    if (runner.RunFile(script) != 0) {
        std::fprintf(stderr, "Seeds from %s stop at: %s\n", script.c_str(), runner.Failure().c_str());
    }
    opened.host.reset();
    NativeEntry::toApp = forward;
    return messages;
}

// Every text value of the saved game, the stored balance, moments and name among them.
void WriteStoredTexts(const fs::path& store, const fs::path& out, const std::string& name) {
    sqlite3* database = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open_v2(store.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(database, "SELECT key, value FROM prefs WHERE typeof(value) = 'text'", -1, &select,
                           nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            const std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            WriteFile(out / (name + "-" + key + ".txt"),
                      std::string_view(value, static_cast<std::size_t>(sqlite3_column_bytes(select, 1))));
        }
    }
    sqlite3_finalize(select);
    sqlite3_close_v2(database);
}

void WriteSeeds(const fs::path& script, const fs::path& out) {
    const fuzz::ScratchFolder data;
    const std::vector<std::string> messages = Play(script, data.Path());
    const std::string name = script.stem().string();
    const fs::path store = data / engine::PreferenceStore::FileName;
    if (fs::exists(store)) {
        fs::create_directories(out / "prefs_file");
        fs::copy_file(store, out / "prefs_file" / (name + ".sqlite"), fs::copy_options::overwrite_existing);
        if (const auto table = fuzz::PrefsTable::Describe(store)) {
            WriteFile(out / "prefs_table" / (name + ".txt"), *table);
        }
        WriteStoredTexts(store, out / "format", name);
    }
    const fs::path ledger = data / StoreLedger::fileName;
    if (fs::exists(ledger)) {
        fs::create_directories(out / "store_ledger");
        fs::copy_file(ledger, out / "store_ledger" / (name + ".json"), fs::copy_options::overwrite_existing);
    }
    for (std::size_t i = 0; i < messages.size(); ++i) {
        WriteFile(out / "native_reply" / (name + "-" + std::to_string(i + 1) + ".json"), messages[i]);
    }
}

void CollectTexts(const nlohmann::json& value, std::set<std::string>& texts) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (key == "text" && member.is_string()) {
                texts.insert(member.get<std::string>());
            }
            CollectTexts(member, texts);
        }
    } else if (value.is_array()) {
        for (const auto& element : value) {
            CollectTexts(element, texts);
        }
    }
}

// Every text a template of the game sets, each once.
void WriteTemplateTexts(const fs::path& out) {
    std::set<std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(ORVANTA_RESOURCE_DIR)) {
        if (entry.path().extension() == ".prefab") {
            std::ifstream in(entry.path(), std::ios::binary);
            CollectTexts(nlohmann::json::parse(in, nullptr, false), texts);
        }
    }
    std::size_t index = 0;
    for (const std::string& text : texts) {
        WriteFile(out / "text_layout" / ("text-" + std::to_string(++index) + ".txt"), text);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s OUT_DIR SCRIPT...\n", argv[0]);
        return 2;
    }
    fuzz::QuietLog();
    const fs::path out = argv[1];
    for (const char* harness :
         {"prefs_file", "prefs_table", "format", "store_ledger", "native_reply", "text_layout"}) {
        fs::remove_all(out / harness);
    }
    WriteTemplateTexts(out);
    engine::RegisterEngineComponents();
    SetUpGame();
    for (int i = 2; i < argc; ++i) {
        WriteSeeds(argv[i], out);
    }
    return 0;
}
