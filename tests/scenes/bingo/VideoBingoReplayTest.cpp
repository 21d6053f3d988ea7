// A seeded video round replays: the real program plays the same script with the same seed ten
// times, each from a fresh data folder, and every run leaves the same saved game, store ledger,
// object trees and picture.
#include "engine/store/PreferenceStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using engine::testing::TempFolder;

namespace {

const std::string script = std::string(ORVANTA_SOURCE_DIR) + "/tests/scenes/bingo/video-bingo-replay.script";
// What the script leaves in its working folder.
const std::vector<std::string> outputs = {"calls-under-way.json", "three-balls-bought.json", "summary.json",
                                          "summary.png"};
constexpr int runs = 10;

// The script's header: its program arguments and the preferences stored before it plays.
struct Header {
    std::string arguments;
    std::vector<std::string> lines;
};

Header ReadHeader() {
    Header header;
    std::ifstream in(script);
    for (std::string line; std::getline(in, line) && line.starts_with('#');) {
        header.lines.push_back(line);
    }
    static const std::regex args("^# args:(.*)$");
    std::smatch match;
    if (!header.lines.empty() && std::regex_match(header.lines.front(), match, args)) {
        header.arguments = match[1];
    }
    return header;
}

// Stores the header's "# store: int KEY VALUE" lines in a fresh data folder.
void StorePreferences(const Header& header, const std::filesystem::path& data) {
    static const std::regex store("^# store: +int +([^ ]+) +(-?[0-9]+)$");
    auto opened = engine::PreferenceStore::Open(data);
    ASSERT_TRUE(opened.store);
    for (const std::string& line : header.lines) {
        std::smatch match;
        if (std::regex_match(line, match, store)) {
            opened.store->SetInt(match[1].str(), std::stoi(match[2].str()));
        } else {
            ASSERT_FALSE(line.starts_with("# store:")) << "only int preferences are stored here: " << line;
        }
    }
    ASSERT_TRUE(opened.store->Save());
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Every saved preference, key by key.
std::map<std::string, std::string> SavedGame(const std::filesystem::path& data) {
    std::map<std::string, std::string> saved;
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2((data / engine::PreferenceStore::FileName).c_str(), &connection, SQLITE_OPEN_READONLY,
                        nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "the saved game in " << data << " does not open";
        sqlite3_close(connection);
        return saved;
    }
    sqlite3_stmt* rows = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(connection, "SELECT key, kind, value FROM prefs", -1, &rows, nullptr),
              SQLITE_OK);
    while (rows != nullptr && sqlite3_step(rows) == SQLITE_ROW) {
        const auto text = [rows](int column) {
            const auto* value = sqlite3_column_text(rows, column);
            return value != nullptr ? std::string(reinterpret_cast<const char*>(value)) : std::string();
        };
        saved[text(0)] = text(1) + ":" + text(2);
    }
    sqlite3_finalize(rows);
    sqlite3_close(connection);
    return saved;
}

// The keys whose saved values differ between two saved games, with both values.
std::string Differences(const std::map<std::string, std::string>& a,
                        const std::map<std::string, std::string>& b) {
    std::string differences;
    std::map<std::string, std::pair<std::string, std::string>> both;
    for (const auto& [key, value] : a) {
        both[key].first = value;
    }
    for (const auto& [key, value] : b) {
        both[key].second = value;
    }
    for (const auto& [key, values] : both) {
        if (values.first != values.second) {
            differences += "\n  " + key + ": " + values.first + " / " + values.second;
        }
    }
    return differences;
}

// One run's data folder and working folder.
struct PlayedRun {
    TempFolder data;
    TempFolder work;
};

} // namespace

TEST(VideoBingoReplay, ASeededScriptLeavesTheSameStateInTenRuns) {
    const Header header = ReadHeader();
    ASSERT_NE(header.arguments.find("--seed"), std::string::npos) << "the script plays seeded";
    std::vector<std::unique_ptr<PlayedRun>> played;
    // The runs play side by side: each has folders of its own.
    std::string command;
    for (int i = 0; i < runs; ++i) {
        const PlayedRun& run = *played.emplace_back(std::make_unique<PlayedRun>());
        StorePreferences(header, run.data.path);
        command += "(cd '" + run.work.path.string() +
                   "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " ORVANTA_BINARY
                   " --headless --log-level error --data-dir '" +
                   run.data.path.string() + "' " + header.arguments + " --script '" + script +
                   "'; echo $? > '" + (run.work.path / "status").string() + "') & ";
    }
    command += "wait";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const PlayedRun& first = *played.front();
    const auto savedFirst = SavedGame(first.data.path);
    EXPECT_TRUE(savedFirst.contains("GrantedPurchaseOrders")) << "the three balls were bought";
    for (int i = 0; i < runs; ++i) {
        const PlayedRun& run = *played[static_cast<std::size_t>(i)];
        ASSERT_EQ(ReadFile(run.work.path / "status"), "0\n") << "run " << i << " did not finish its script";
        EXPECT_EQ(Differences(SavedGame(run.data.path), savedFirst), "") << "run " << i << "'s saved game";
        EXPECT_EQ(ReadFile(run.data.path / "store-ledger.json"),
                  ReadFile(first.data.path / "store-ledger.json"))
            << "run " << i << "'s store ledger";
        for (const std::string& output : outputs) {
            const std::string bytes = ReadFile(run.work.path / output);
            EXPECT_FALSE(bytes.empty()) << output;
            EXPECT_TRUE(bytes == ReadFile(first.work.path / output)) << "run " << i << "'s " << output;
        }
    }
}
