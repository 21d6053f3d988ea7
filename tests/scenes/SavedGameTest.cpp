/*
 * Checks that a saved game with text-typed columns keeps its values through a played session and a
 * restart. A database is written by hand, a first session reads it, accepts the terms and plays
 * one round, and the file is then inspected directly with SQLite. A second session on the same
 * folder must find what the first left and go to the lobby without asking for the terms. Each
 * session lives in its own block, because the file is inspected and reopened only after the
 * session has ended.
 */
#include "LobbySession.h"

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "engine/random/Random.h"
#include "engine/store/PreferenceStore.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

using namespace lobbytest;
using engine::testing::LogCapture;

namespace {

constexpr const char* termsGate = "Canvas/UIRoot/WelcomeUI";
constexpr const char* table = "Canvas/UIRoot/GameMultiVPPanel";
const std::string dealDraw = std::string(table) + "/Bottom/DealDraw";

// A saved game whose table another writer made with text columns, holding what the store wrote
// into it: SQLite turned every kind and number into text on the way in.
void MakeTextTypedSavedGame(const std::filesystem::path& dataFolder) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((dataFolder / engine::PreferenceStore::FileName).c_str(), &connection), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(connection, "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value TEXT)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // One statement serves all rows. A reset keeps the old bindings, so each row binds all three
    // parameters anew.
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(connection, "INSERT INTO prefs VALUES (?1, ?2, ?3)", -1, &insert, nullptr);
    const auto row = [&](std::string_view key, int kind, const auto& bindValue) {
        sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        // Bound as an integer, but the column's text affinity stores it as text, so kind 2 becomes
        // '2'. The same happens to the numbers bound as values.
        sqlite3_bind_int(insert, 2, kind);
        bindValue();
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(connection);
        sqlite3_reset(insert);
    };
    // The balance is of kind 2, which holds text, so its digits are bound as a string. The other
    // two rows cover kind 0, an integer, and kind 1, a real.
    row(PrefsKeys::SavePlayerDollarCount.name, 2,
        [&] { sqlite3_bind_text(insert, 3, "250000", -1, SQLITE_STATIC); });
    row(PrefsKeys::playerPalyBingoTimeTimes.name, 0, [&] { sqlite3_bind_int(insert, 3, 4); });
    // 0.1f has no exact decimal form, so this row also checks that the stored text reads back as
    // the very same float.
    row(PrefsKeys::LevelMapLastPosKey.name, 1, [&] { sqlite3_bind_double(insert, 3, 0.1f); });
    sqlite3_finalize(insert);
    sqlite3_close(connection);
}

// The rows of a store file, and how many of them hold a kind or value of another type than the
// kind says.
std::pair<int, int> RowCounts(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    // Opened read-only, so the inspection can neither create a missing file nor alter the one
    // under test.
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* count = nullptr;
    sqlite3_prepare_v2(connection,
                       "SELECT count(*), count(*) FILTER (WHERE typeof(kind) <> 'integer' OR typeof(value) <>"
                       " CASE kind WHEN 0 THEN 'integer' WHEN 1 THEN 'real' ELSE 'text' END) FROM prefs",
                       -1, &count, nullptr);
    // Stays at -1 when the file cannot be read, so a failed query is not taken for a table with no
    // mistyped rows.
    std::pair<int, int> counts{-1, -1};
    if (sqlite3_step(count) == SQLITE_ROW) {
        counts = {sqlite3_column_int(count, 0), sqlite3_column_int(count, 1)};
    }
    sqlite3_finalize(count);
    sqlite3_close(connection);
    return counts;
}

// Gives up after 1200 frames and then reports the text it found, so a stuck screen fails instead
// of hanging.
void WaitForText(engine::SceneDriver& player, const std::string& path, const std::string& text) {
    for (int frame = 0; frame < 1200 && player.TextAt(path) != text; ++frame) {
        player.Frames(1);
    }
    EXPECT_EQ(player.TextAt(path), text);
}

// Such a saved game read every value as its default after one session, and asked for the terms
// again: the values written into its text columns came back as text the reader refused.
TEST(SavedGame, TextTypedTableKeepsItsValuesAfterAPlayedSession) {
    TempFolder data;
    MakeTextTypedSavedGame(data.path);
    std::int64_t balance = 0;
    std::optional<std::int64_t> installed;
    float scrolled = 0;
    {
        GameSession first(data.path);
        auto& player = first.player();
        player.Wait(0.2);
        // The seeded file holds no acceptance of the terms, so the gate must show this once.
        ExpectPasses(player.ExpectActive(termsGate, true));
        ExpectPasses(player.Click(termsAccept));
        player.Wait(3.2);
        ExpectPasses(player.ExpectActive(lobbyPage, true));
        ExpectPasses(player.ExpectText(Lobby("TopBar/Coin/Count"), "250,000"));
        // Seeded as 4 and raised by one at each start: 5 here and 6 in the second session. A value
        // read as its default would break the sequence.
        EXPECT_EQ(PrefsKeys::playerPalyBingoTimeTimes.Get(), 5);
        EXPECT_EQ(PrefsKeys::LevelMapLastPosKey.Get(), 0.1f);

        ExpectPasses(player.Click(Tile(1)));
        player.Wait(0.6);
        ExpectPasses(player.ExpectActive(table, true));
        engine::Random::Default().Seed(1); // a deal that pays less than its stake
        ExpectPasses(player.Click(dealDraw));
        WaitForText(player, dealDraw + "/Text", "DRAW");
        player.Wait(1); // the cards are turned before the draw takes a press
        ExpectPasses(player.Click(dealDraw));
        WaitForText(player, dealDraw + "/Text", "DEAL");
        balance = static_cast<std::int64_t>(PlayerGlobalData::PlayerDollarCount());
        // The balance has to differ from the seeded one, or the second session could not show that
        // it reads what the first one wrote.
        EXPECT_NE(balance, 250000) << "the round took no stake";
        installed = PrefsKeys::playerInstallAppTime.Get();
        EXPECT_TRUE(installed.has_value());
        // Taken at the end of the session, since playing may have moved it from the seeded 0.1.
        scrolled = PrefsKeys::LevelMapLastPosKey.Get();
    }
    const std::filesystem::path file = data.path / engine::PreferenceStore::FileName;
    const auto [firstRows, firstMistyped] = RowCounts(file);
    // More than the three seeded rows, so the session's own values were stored too and are covered
    // by the type check.
    EXPECT_GT(firstRows, 3);
    EXPECT_EQ(firstMistyped, 0);

    {
        // Starts before the session, so warnings logged while the store is being opened are caught
        // as well.
        LogCapture log;
        GameSession second(data.path);
        auto& player = second.player();
        player.Wait(0.2);
        ExpectPasses(player.ExpectActive(termsGate, false));
        EXPECT_TRUE(PrefsKeys::isAcceptPrivateKey.Get());
        EXPECT_EQ(static_cast<std::int64_t>(PlayerGlobalData::PlayerDollarCount()), balance);
        EXPECT_EQ(PrefsKeys::playerPalyBingoTimeTimes.Get(), 6);
        EXPECT_EQ(PrefsKeys::PlayerNowPlayThisGameTimes.Get(), 1);
        EXPECT_EQ(PrefsKeys::LastSelectLevelKey.Get(), 0);
        EXPECT_EQ(PrefsKeys::LevelMapLastPosKey.Get(), scrolled);
        EXPECT_EQ(PrefsKeys::playerInstallAppTime.Get(), installed);
        EXPECT_EQ(log.Text().find("[warning] Preference"), std::string::npos) << log.Text();
        // The lobby is reached this time without any click on the terms.
        player.Wait(3.2);
        ExpectPasses(player.ExpectActive(lobbyPage, true));
    }
    const auto [rows, mistyped] = RowCounts(file);
    // A second run may add rows but must not lose any, nor bring mistyped ones back.
    EXPECT_GE(rows, firstRows);
    EXPECT_EQ(mistyped, 0);
}

} // namespace
