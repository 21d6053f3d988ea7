/*
 * Loads a recorded saved game into a real session and checks that the game reads it correctly and
 * writes it back unharmed. The rows of a text file are inserted into a new database, a session
 * runs over that folder for a few seconds, and each value is read through the accessors. Once the
 * session has ended, the database is opened again and compared row by row with the text file. The
 * order is essential, since the file is only touched directly while no session has it open.
 */
#include "app/data/PlayerGlobalData.h"
#include "app/sound/SoundManager.h"
#include "bingo/data/PlayerDataMannager.h"
#include "engine/store/PreferenceStore.h"
#include "support/GameSession.h"
#include "support/TestEngine.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using BingoTime::ItemType;
using BingoTime::PlayerDataMannager;
using engine::testing::GameSession;
using engine::testing::TempFolder;

// One row of the prefs table. Kind 0 is an integer and 1 a float, with anything else taken as
// text; the value stays text until it is bound.
struct StoredRow {
    std::string key;
    int kind = 0;
    std::string value;
};

std::vector<StoredRow> SavedGameRows() {
    std::ifstream file(std::string(ORVANTA_SOURCE_DIR) + "/tests/app/data/saved-game.prefs");
    std::vector<StoredRow> rows;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        std::istringstream fields(line);
        StoredRow row;
        std::string kind;
        std::getline(fields, row.key, '\t');
        std::getline(fields, kind, '\t');
        // The last field takes the rest of the line, so a value may itself contain tabs.
        std::getline(fields, row.value);
        row.kind = std::stoi(kind);
        rows.push_back(row);
    }
    return rows;
}

// Writes the rows as the store's own file would hold them, each value in its kind's column type.
void WriteStore(const std::filesystem::path& folder, const std::vector<StoredRow>& rows) {
    // Opening the store once creates the file with its table, which the insert below relies on.
    // The result is a temporary and is gone at the end of this statement, before SQLite opens the
    // same file.
    ASSERT_NE(engine::PreferenceStore::Open(folder).store, nullptr);
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((folder / engine::PreferenceStore::FileName).c_str(), &connection), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection,
                                 "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                                 &insert, nullptr),
              SQLITE_OK);
    for (const StoredRow& row : rows) {
        sqlite3_bind_text(insert, 1, row.key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 2, row.kind);
        if (row.kind == 0) {
            sqlite3_bind_int64(insert, 3, std::stoll(row.value));
        } else if (row.kind == 1) {
            sqlite3_bind_double(insert, 3, std::stod(row.value));
        } else {
            sqlite3_bind_text(insert, 3, row.value.c_str(), -1, SQLITE_TRANSIENT);
        }
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << row.key;
        // A statement that has been stepped must be reset before it can be bound again. Its old
        // bindings stay in place, but each pass overwrites all three.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(connection);
}

std::map<std::string, std::string> StoredValues(const std::filesystem::path& folder) {
    std::map<std::string, std::string> values;
    sqlite3* connection = nullptr;
    if (sqlite3_open_v2((folder / engine::PreferenceStore::FileName).c_str(), &connection,
                        SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // A failed open gives an empty map, so the caller reports its first compared row as lost.
        return values;
    }
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(connection, "SELECT key, value FROM prefs", -1, &rows, nullptr);
    while (sqlite3_step(rows) == SQLITE_ROW) {
        // SQLite converts numbers to text here, so an integer 5 compares equal to the 5 in the
        // text file. A float there has to be spelled the way SQLite prints it.
        values[reinterpret_cast<const char*>(sqlite3_column_text(rows, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    }
    sqlite3_finalize(rows);
    sqlite3_close(connection);
    return values;
}

// The read is a function so that it runs inside the session and not while the table is being
// built.
struct Reading {
    const char* what;
    std::function<std::string()> read;
    std::string expected;
};

// Flags are passed in as well and widen to 0 or 1, which is why their expected texts below are
// digits.
std::string Text(std::int64_t number) {
    return std::to_string(number);
}

// What the saved game holds, read back through the names the game's screens use.
std::vector<Reading> SavedPlayer() {
    return {
        {"balance", [] { return Text(PlayerGlobalData::PlayerDollarCount()); }, "1234567"},
        {"coins", [] { return Text(PlayerGlobalData::PlayerCoinCount()); }, "1234567"},
        {"gems", [] { return Text(PlayerGlobalData::PlayerDiamonCount()); }, "57"},
        {"level", [] { return Text(PlayerGlobalData::PlayerCurrentLevel()); }, "4"},
        {"experience", [] { return Text(PlayerGlobalData::PlayerCurrenrExpNumber()); }, "230"},
        {"VIP", [] { return Text(PlayerGlobalData::isVIP()); }, "1"},
        {"name", [] { return PlayerGlobalData::PlayerName(); }, "G98583397"},
        {"head picture", [] { return PlayerGlobalData::playerUseHeadPicIndex(); }, "3"},
        {"deals", [] { return Text(PlayerGlobalData::PlayerNowPlayThisGameTimes()); }, "1"},
        {"hand count", [] { return Text(PlayerGlobalData::UsedHandCountIndex()); }, "4"},
        {"notifications", [] { return Text(PlayerGlobalData::OpenNotific()); }, "0"},
        {"terms accepted", [] { return Text(PlayerGlobalData::isAcceptPrivate()); }, "1"},
        {"last room", [] { return Text(PlayerGlobalData::LastSelectLevel()); }, "0"},
        {"install time", [] { return PlayerGlobalData::playerInstallAppTime().value_or("none"); },
         "639028656005166667"},
        {"coin bonus time", [] { return PlayerGlobalData::PlayerLastGetCoinsRewardTime(); },
         "639028656005166667"},
        {"gem bonus time", [] { return PlayerGlobalData::PlayerLastChipsRewardTime(); },
         "639028656197666667"},
        {"sound effects", [] { return Text(SoundManager::CanPlaySoundEffect()); }, "0"},
        {"music", [] { return Text(SoundManager::CanPlayBackSound()); }, "0"},
        {"call speed", [] { return Text(PlayerDataMannager::systemyCallNumberSpeedLevel()); }, "3"},
        {"auto daub", [] { return Text(PlayerDataMannager::vdioBingoIsAutoSelectNumber()); }, "1"},
        {"coin stock", [] { return Text(PlayerDataMannager::GetToolsCount(ItemType::Coin)); }, "5"},
        {"box stock", [] { return Text(PlayerDataMannager::GetToolsCount(ItemType::Box)); }, "0"},
        {"auto-daub stock", [] { return Text(PlayerDataMannager::GetToolsCount(ItemType::AutoSelect3)); },
         "7"},
        {"extra ball stock", [] { return Text(PlayerDataMannager::GetToolsCount(ItemType::AddBall_1)); },
         "9"},
    };
}

TEST(SavedGame, LoadsWithItsBalanceLevelStocksAndSettings) {
    TempFolder data;
    const auto rows = SavedGameRows();
    // A missing file yields no rows, and the final loop would then pass without comparing
    // anything.
    ASSERT_GT(rows.size(), 20U) << "tests/app/data/saved-game.prefs is missing or unreadable";
    WriteStore(data.path, rows);
    {
        // The block ends the session before the database is read again, so whatever it saves on
        // closing is part of the comparison.
        GameSession game(data.path);
        // Running for three seconds in steps of a sixtieth gives the start-up code time to
        // overwrite a stored value if it is going to.
        game.engine().StepSeconds(3, 1.0 / 60);
        for (const Reading& reading : SavedPlayer()) {
            EXPECT_EQ(reading.read(), reading.expected) << reading.what;
        }
    }
    // A start counts itself; everything else the saved game held is stored as it was.
    const auto stored = StoredValues(data.path);
    // Only the rows that were put in are looked up, so keys the session adds by itself do not fail
    // the test.
    for (const StoredRow& row : rows) {
        if (row.key == PrefsKeys::playerPalyBingoTimeTimes.name) {
            continue;
        }
        const auto found = stored.find(row.key);
        // This has to stop the test, because the iterator is dereferenced on the next line.
        ASSERT_NE(found, stored.end()) << row.key << " was lost";
        EXPECT_EQ(found->second, row.value) << row.key;
    }
}

} // namespace
