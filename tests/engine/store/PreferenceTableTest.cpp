/*
 * Store files are built here through a separate SQLite connection, with table shapes and rows that
 * another writer might leave, and then opened by the store. The same list of Row values fills a
 * file and later serves as the expectation, both for what the getters return and for what the file
 * holds. A table may be kept, rebuilt with its values, or moved aside, and the log tells which.
 * The file is inspected directly once the store is closed or has failed to open, so the checks see
 * what was really written.
 */
#include "FullDisk.h"
#include "engine/store/PreferenceStore.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace engine;
using engine::testing::FullDisk;
using engine::testing::LogCapture;
using engine::testing::TempFolder;

namespace {

// A value as it is bound to SQLite: the store's three kinds, and the wider numbers another
// writer may leave, which the game cannot read but must keep.
using Bound = std::variant<std::int32_t, float, std::string, std::int64_t, double>;

// The kind is stored apart from the value, so a row can claim one kind and hold another, such as
// kind 0 with the text "abc".
struct Row {
    std::optional<std::string> key; // none: a row without a key
    int kind;
    Bound value;
};

// The kind numbers as they lie in the file. They are written out here so that a change of
// numbering in the store, which would misread existing files, makes these tests fail.
constexpr int intKind = 0;
constexpr int floatKind = 1;
constexpr int textKind = 2;

// What the game writes: every kind, with the values where a conversion through text could slip.
const std::vector<Row> gameRows = {
    {"SavePlayerDollarCount", textKind, std::string("123456.5")},
    {"PlayerDiamonCount", intKind, std::int32_t{-7}},
    {"smallest", intKind, std::numeric_limits<std::int32_t>::min()},
    {"largest", intKind, std::numeric_limits<std::int32_t>::max()},
    {"LevelMapLastPosKey", floatKind, 0.1f},
    {"third", floatKind, 1.0f / 3.0f},
    {"greatest float", floatKind, std::numeric_limits<float>::max()},
    {"least float", floatKind, std::numeric_limits<float>::denorm_min()},
    {"minus infinity", floatKind, -std::numeric_limits<float>::infinity()},
    {"numeral text", textKind, std::string("007")},
    {"empty text", textKind, std::string()},
    {"", textKind, std::string("the empty key")},
    {"UTF-8", textKind, std::string("5 \xE2\x82\xAC")},
};

// Rows the game cannot read: they read as the default and stay in the file as they were.
const std::vector<Row> unreadableRows = {
    {"wide integer", intKind, std::numeric_limits<std::int64_t>::max()},
    {"least integer", intKind, std::numeric_limits<std::int64_t>::min()},
    {"wide number", floatKind, 1e300},
    {"not a number", intKind, std::string("abc")},
};

// The rows with one key's value replaced.
std::vector<Row> Rewritten(std::vector<Row> rows, const std::string& key, const Bound& value) {
    // The rows arrive by value, so the caller's list stays as it was. The kind is left alone, so
    // the new value has to be of the row's own kind; a key that is not in the list changes
    // nothing.
    for (Row& row : rows) {
        if (row.key == key) {
            row.value = value;
        }
    }
    return rows;
}

std::filesystem::path StoreFile(const TempFolder& folder) {
    return folder.path / PreferenceStore::FileName;
}

// Thirteen rows the game can read followed by four it cannot, seventeen together.
std::vector<Row> AllRows() {
    std::vector<Row> rows = gameRows;
    rows.insert(rows.end(), unreadableRows.begin(), unreadableRows.end());
    return rows;
}

// Binds the third parameter with the SQLite call that fits the type held. The column's declared
// type may still convert the value when it is stored, and that is what the differing table shapes
// bring about.
int Bind(sqlite3_stmt* insert, const Bound& value) {
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return sqlite3_bind_int(insert, 3, *number);
    }
    if (const auto* wide = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(insert, 3, *wide);
    }
    if (const auto* real = std::get_if<float>(&value)) {
        // Widening a float to a double is exact, so narrowing it again gives the same float, down
        // to the smallest one.
        return sqlite3_bind_double(insert, 3, *real);
    }
    if (const auto* wide = std::get_if<double>(&value)) {
        return sqlite3_bind_double(insert, 3, *wide);
    }
    const auto& text = std::get<std::string>(value);
    // The explicit length lets an empty text be bound as a text of length zero. SQLITE_TRANSIENT
    // makes SQLite take its own copy, so the row need not outlive the call.
    return sqlite3_bind_text(insert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// A store file made by another writer: its own table, and the rows bound as the store binds them.
void MakeStoreFile(const std::filesystem::path& file, const std::string& createTable,
                   const std::vector<Row>& rows) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(connection, createTable.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(connection) << " in " << createTable;
    sqlite3_stmt* insert = nullptr;
    // Naming the columns makes the insert independent of their order, since one of the shapes
    // declares value first and key last.
    ASSERT_EQ(sqlite3_prepare_v2(connection, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                                 &insert, nullptr),
              SQLITE_OK);
    for (const Row& row : rows) {
        // Without a key the first parameter stays unbound, and SQLite stores an unbound parameter
        // as NULL.
        if (row.key) {
            sqlite3_bind_text(insert, 1, row.key->data(), static_cast<int>(row.key->size()),
                              SQLITE_TRANSIENT);
        }
        sqlite3_bind_int(insert, 2, row.kind);
        Bind(insert, row.value);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(connection);
        // A statement that has been stepped must be reset before it can be bound again.
        sqlite3_reset(insert);
        // A reset keeps the bound values, so without this a row without a key would take over the
        // key of the row before it.
        sqlite3_clear_bindings(insert);
    }
    // The statement must go first, because SQLite refuses to close a connection that still has
    // one, and the file would stay open while the store opens it.
    sqlite3_finalize(insert);
    sqlite3_close(connection);
}

// Rows of a query on the file through a connection of its own, one text per row.
std::vector<std::string> Query(const std::filesystem::path& file, const std::string& sql) {
    std::vector<std::string> found;
    sqlite3* connection = nullptr;
    // Results are not checked here: a file or query that fails gives an empty list, which then
    // does not match what the caller expects.
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_exec(
        connection, sql.c_str(),
        [](void* out, int, char** columns, char**) {
            // Takes the first column and drops any others, so callers join what they need into one
            // expression. Values arrive as text, and NULL becomes the word NULL.
            static_cast<std::vector<std::string>*>(out)->push_back(columns[0] ? columns[0] : "NULL");
            return 0;
        },
        &found, nullptr);
    sqlite3_close(connection);
    return found;
}

// Name, declared type, not-null flag and place in the primary key, joined by spaces. The value
// column has no declared type, which is why two spaces follow its name.
const std::vector<std::string> gameShape = {"key TEXT 1 1", "kind INTEGER 1 0", "value  1 0"};

std::vector<std::string> ShapeOf(const std::filesystem::path& file) {
    // "notnull" is quoted because it is also a keyword of SQLite. Sorting by cid keeps the columns
    // in declared order, so a table with the right columns in another order does not match.
    return Query(file, "SELECT name || ' ' || type || ' ' || \"notnull\" || ' ' || pk "
                       "FROM pragma_table_info('prefs') ORDER BY cid");
}

// Kind and held type must agree. The largest 64-bit integer has the int kind but is held as
// std::int64_t, so it counts as unreadable, as does 1e300 held as a double.
bool Readable(const Row& row) {
    return (row.kind == intKind && std::holds_alternative<std::int32_t>(row.value)) ||
           (row.kind == floatKind && std::holds_alternative<float>(row.value)) ||
           (row.kind == textKind && std::holds_alternative<std::string>(row.value));
}

// Each game row reads as written; each unreadable row reads as the default of its kind.
void ExpectReads(const PreferenceStore& store, const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        // The key is dereferenced without a check, so the lists passed here must not contain a row
        // without a key.
        SCOPED_TRACE("key \"" + *row.key + "\"");
        // Holds for unreadable rows too: the key is present although no getter can give its value.
        EXPECT_TRUE(store.HasKey(*row.key));
        if (!Readable(row)) {
            // An unreadable row must give the default in all three kinds, not just in the one it
            // claims.
            EXPECT_EQ(store.GetInt(*row.key, 11), 11);
            EXPECT_EQ(store.GetFloat(*row.key, 2.5f), 2.5f);
            EXPECT_EQ(store.GetString(*row.key, "default"), "default");
        } else if (const auto* number = std::get_if<std::int32_t>(&row.value)) {
            EXPECT_EQ(store.GetInt(*row.key, 11), *number);
        } else if (const auto* real = std::get_if<float>(&row.value)) {
            // Exact equality is intended: a float that went through too few digits of text would
            // differ in its last bits.
            EXPECT_EQ(store.GetFloat(*row.key, 2.5f), *real);
        } else {
            EXPECT_EQ(store.GetString(*row.key, "default"), std::get<std::string>(row.value));
        }
    }
}

// Each row is in the file exactly as the store binds it: an integer kind, and a value of the
// type it was bound with, to the last bit.
void ExpectFileHolds(const std::filesystem::path& file, const std::vector<Row>& rows) {
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    ASSERT_EQ(
        sqlite3_prepare_v2(connection, "SELECT kind, value FROM prefs WHERE key = ?1", -1, &select, nullptr),
        SQLITE_OK);
    for (const Row& row : rows) {
        SCOPED_TRACE("key \"" + *row.key + "\"");
        sqlite3_bind_text(select, 1, row.key->data(), static_cast<int>(row.key->size()), SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(select), SQLITE_ROW);
        // Must be an integer even where the table was first declared with kinds as text, so this
        // also shows that a rebuild converts the kind column.
        EXPECT_EQ(sqlite3_column_type(select, 0), SQLITE_INTEGER);
        EXPECT_EQ(sqlite3_column_int(select, 0), row.kind);
        // Asked before the value is fetched, because fetching a column as another type can convert
        // it and change the answer.
        const int type = sqlite3_column_type(select, 1);
        if (std::holds_alternative<std::int32_t>(row.value) ||
            std::holds_alternative<std::int64_t>(row.value)) {
            EXPECT_EQ(type, SQLITE_INTEGER);
            // A 32-bit value is widened, so both integer types are compared through one 64-bit
            // read.
            const std::int64_t expected = std::holds_alternative<std::int32_t>(row.value)
                                              ? std::get<std::int32_t>(row.value)
                                              : std::get<std::int64_t>(row.value);
            EXPECT_EQ(sqlite3_column_int64(select, 1), expected);
        } else if (std::holds_alternative<float>(row.value) || std::holds_alternative<double>(row.value)) {
            EXPECT_EQ(type, SQLITE_FLOAT);
            // Widened in the same way as in Bind, so the stored double has to match bit for bit
            // and not merely round to the right float.
            const double expected = std::holds_alternative<float>(row.value) ? std::get<float>(row.value)
                                                                             : std::get<double>(row.value);
            EXPECT_EQ(sqlite3_column_double(select, 1), expected);
        } else {
            EXPECT_EQ(type, SQLITE_TEXT);
            // The text is fetched before its length is asked for, so that the length is that of
            // the text form.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            EXPECT_EQ(
                std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 1))),
                std::get<std::string>(row.value));
        }
        // Ends the current lookup, so that the next key can be bound.
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
    sqlite3_close(connection);
}

// Counts instead of merely finding, because the tests below demand a warning or a rebuild line an
// exact number of times.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

std::size_t AsideFiles(const std::filesystem::path& folder) {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        count += entry.path().filename().string().starts_with("prefs.sqlite.corrupt-") ? 1 : 0;
    }
    return count;
}

// This part of the log line marks a rebuild. It is expected once in the session that rebuilds and
// not at all in the next one.
constexpr const char* rebuiltLine = "rewritten in the store's own shape";

// A table whose columns were declared with other types passed the shape check, and SQLite then
// turned every value written into text, which the reader refused: after one session every
// value read as its default. Each shape now opens with its values, is rebuilt in the store's
// own shape, or is moved aside, and no value is lost.
TEST(PreferenceTable, SavedGameWhoseColumnsHaveOtherTypesKeepsItsValues) {
    // Kept and Rebuilt both open as usual and differ by the log line. MovedAside means the store
    // starts empty while the old file stays in the folder under another name.
    enum class Outcome { Kept, Rebuilt, MovedAside };
    // A text column turns -7 into '-7', and the kind beside it still tells what it was. Floats
    // survive this too, since SQLite writes at least fifteen significant digits where nine
    // identify a float. A numeric column works the other way: it turns the text "007" into 7 on
    // insertion, and the zeros cannot be brought back.
    const struct {
        const char* name;
        const char* createTable;
        Outcome outcome;
        const char* reason = nullptr; // why a moved-aside table was damaged
    } cases[] = {
        {"the store's own shape",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL) WITHOUT "
         "ROWID",
         Outcome::Kept},
        {"the store's own columns in a table with row ids",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)",
         Outcome::Kept},
        {"kinds and values declared text", "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value TEXT)",
         Outcome::Rebuilt},
        {"values declared text",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value TEXT NOT NULL)",
         Outcome::Rebuilt},
        {"kinds declared numeric", "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind NUMERIC, value)",
         Outcome::Rebuilt},
        {"no declared types", "CREATE TABLE prefs (key PRIMARY KEY, kind, value)", Outcome::Rebuilt},
        {"type names in lower case",
         "CREATE TABLE prefs (key text primary key not null, kind text not null, value text not null)",
         Outcome::Rebuilt},
        {"a unique key and the columns in another order",
         "CREATE TABLE prefs (value TEXT, kind TEXT, key TEXT UNIQUE)", Outcome::Rebuilt},
        {"the store's types without NOT NULL",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, value)", Outcome::Rebuilt},
        {"values declared integer", "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, value INTEGER)",
         Outcome::MovedAside, "the prefs table declares its value column INTEGER"},
        {"values declared real", "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, value REAL)",
         Outcome::MovedAside, "the prefs table declares its value column REAL"},
        {"values declared numeric", "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value NUMERIC)",
         Outcome::MovedAside, "the prefs table declares its value column NUMERIC"},
        {"values declared blob", "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value BLOB)",
         Outcome::MovedAside, "the prefs table declares its value column BLOB"},
        {"keys declared numeric", "CREATE TABLE prefs (key NUMERIC PRIMARY KEY, kind INTEGER, value)",
         Outcome::MovedAside, "the prefs table declares its key column NUMERIC"},
        {"kinds declared real", "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind REAL, value)",
         Outcome::MovedAside, "the prefs table declares its kind column REAL"},
        {"a column the store does not know",
         "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL, note "
         "TEXT)",
         Outcome::MovedAside, "the prefs table has a column note the store does not know"},
    };
    const std::vector<Row> rows = AllRows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::filesystem::path file = StoreFile(folder);
        MakeStoreFile(file, c.createTable, rows);
        {
            // Capturing begins after the file has been made, so it holds the lines of this one
            // opening.
            LogCapture log;
            auto opened = PreferenceStore::Open(folder.path);
            if (c.outcome == Outcome::MovedAside) {
                EXPECT_EQ(opened.status, PreferenceStoreStatus::Recovered);
                EXPECT_NE(log.Text().find(std::string("damaged (") + c.reason + ")"), std::string::npos)
                    << log.Text();
                EXPECT_EQ(AsideFiles(folder.path), 1u);
                ASSERT_NE(opened.store, nullptr);
                // The fresh store must not contain the game's keys; the old values remain in the
                // file that was moved aside.
                EXPECT_FALSE(opened.store->HasKey("PlayerDiamonCount"));
                // The checks after this concern tables that keep their values, so a moved-aside
                // case ends here.
                continue;
            }
            ASSERT_EQ(opened.status, PreferenceStoreStatus::Opened) << log.Text();
            // A kept table must not log a rebuild, so zero is checked as strictly as one.
            EXPECT_EQ(Occurrences(log.Text(), rebuiltLine), c.outcome == Outcome::Rebuilt ? 1u : 0u)
                << log.Text();
            ExpectReads(*opened.store, rows);
            // The next session's writes are read back too.
            opened.store->SetInt("PlayerDiamonCount", 25);
            // Nothing is saved explicitly; leaving the scope closes the store and commits both
            // writes.
            opened.store->SetFloat("LevelMapLastPosKey", 0.75f);
        }
        // The expectation after the second session: PlayerDiamonCount goes from -7 to 25,
        // LevelMapLastPosKey from 0.1 to 0.75, and the other fifteen rows stay as they were made.
        const std::vector<Row> written =
            Rewritten(Rewritten(rows, "PlayerDiamonCount", std::int32_t{25}), "LevelMapLastPosKey", 0.75f);
        {
            LogCapture log;
            auto reopened = PreferenceStore::Open(folder.path);
            ASSERT_EQ(reopened.status, PreferenceStoreStatus::Opened);
            EXPECT_EQ(log.Text().find(rebuiltLine), std::string::npos) << "rebuilt twice";
            ExpectReads(*reopened.store, written);
        }
        // Kept and rebuilt tables must end alike. The case with row ids passes as well, because
        // this listing does not show whether a table has them.
        EXPECT_EQ(ShapeOf(file), gameShape);
        ExpectFileHolds(file, written);
        // ExpectFileHolds looks up known keys and would not notice extra rows, so the count must
        // still be seventeen.
        EXPECT_EQ(Query(file, "SELECT count(*) FROM prefs"),
                  std::vector<std::string>{std::to_string(rows.size())});
    }
}

// A row without a key read as the key "" and, found first, hid the real "" row.
TEST(PreferenceTable, RowWithoutAKeyDoesNotHideTheEmptyKey) {
    // These tables accept several rows without a key, since SQLite allows repeated NULLs in a
    // unique column and, in a table with row ids, in a primary key that is not declared NOT NULL.
    const char* shapes[] = {
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER, value)",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value TEXT)",
        "CREATE TABLE prefs (key UNIQUE, kind, value)",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        TempFolder folder;
        // The rows without a key come first, so they are met before the real empty key when the
        // table is read in order of insertion.
        MakeStoreFile(StoreFile(folder), shape,
                      {{std::nullopt, textKind, std::string("no key")},
                       {std::nullopt, intKind, std::int32_t{3}},
                       {"", textKind, std::string("the empty key")},
                       {"PlayerDiamonCount", intKind, std::int32_t{30}}});
        {
            LogCapture log;
            auto store = PreferenceStore::Open(folder.path).store;
            ASSERT_NE(store, nullptr);
            EXPECT_EQ(store->GetString("", "default"), "the empty key");
            EXPECT_EQ(store->GetInt("PlayerDiamonCount"), 30);
            // One warning for each of the two rows. The text that such a row held is logged as
            // well, because the row itself does not survive.
            EXPECT_EQ(Occurrences(log.Text(), "[warning] A preference row without a key is skipped"), 2u)
                << log.Text();
            EXPECT_NE(log.Text().find("it held the text \"no key\""), std::string::npos) << log.Text();
        }
        // Four rows went in. The two without a key are gone from the file, and that is why the
        // next opening has nothing left to warn about.
        EXPECT_EQ(Query(StoreFile(folder), "SELECT count(*) FROM prefs"), std::vector<std::string>{"2"});
        LogCapture log;
        EXPECT_EQ(PreferenceStore::Open(folder.path).store->GetString(""), "the empty key");
        EXPECT_EQ(log.Text().find("[warning]"), std::string::npos) << log.Text();
    }
}

// Keys of another type that read as the same text: the game's own text key is the one kept.
TEST(PreferenceTable, KeysThatReadAsTheSameTextKeepTheGamesOwnRow) {
    TempFolder folder;
    const std::filesystem::path file = StoreFile(folder);
    // With no declared type for the key, SQLite does not convert what is inserted. The number 5,
    // the blob x'35' and the text '5' can therefore stand side by side in spite of the primary
    // key.
    MakeStoreFile(file, "CREATE TABLE prefs (key PRIMARY KEY, kind, value)", {});
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
    // Written as SQL because a Row can carry only a text key. The values 1, 2 and 3 tell
    // afterwards which of the three rows was kept.
    ASSERT_EQ(sqlite3_exec(connection,
                           "INSERT INTO prefs VALUES (5, 0, 1), (x'35', 0, 2), ('5', 0, 3), ('6', 0, 4)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(connection);

    LogCapture log;
    {
        auto store = PreferenceStore::Open(folder.path).store;
        ASSERT_NE(store, nullptr);
        // 3 belongs to the text key, which was inserted last, so keeping whichever row came first
        // would fail here.
        EXPECT_EQ(store->GetInt("5"), 3);
        EXPECT_EQ(store->GetInt("6"), 4);
    }
    // Three rows compete for one key, so two are dropped, each with its own warning.
    EXPECT_EQ(Occurrences(log.Text(), "[warning] A second row for the preference \"5\" is dropped"), 2u)
        << log.Text();
    EXPECT_EQ(Query(file, "SELECT key || '=' || value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"5=3", "6=4"}));
}

// A rebuild the disk has no room for changes nothing; a later start with room rebuilds.
TEST(PreferenceTable, RebuildOnAFullDiskLeavesTheSavedGameForALaterStart) {
    TempFolder folder;
    const std::filesystem::path file = StoreFile(folder);
    const char* textShape = "CREATE TABLE prefs (key TEXT PRIMARY KEY, kind TEXT, value TEXT)";
    // The log is turned on in advance, so the opening need not write for that, and the full disk
    // is met by the rebuild itself.
    MakeStoreFile(file, std::string("PRAGMA journal_mode=WAL; ") + textShape, gameRows);
    // Taken as query results instead of file bytes, so the later comparison is about the rows and
    // not about how SQLite lays them out.
    const auto before = Query(file, "SELECT key || ' ' || kind || ' ' || value FROM prefs ORDER BY key");
    {
        FullDisk full;
        LogCapture log;
        const auto opened = PreferenceStore::Open(folder.path);
        EXPECT_EQ(opened.status, PreferenceStoreStatus::Failed);
        EXPECT_EQ(Occurrences(log.Text(), "cannot be opened: the disk is full"), 1u) << log.Text();
    }
    EXPECT_EQ(AsideFiles(folder.path), 0u);
    // SQLite keeps the text of the CREATE statement, so finding it unchanged shows that the old
    // table is still in place and was not swapped for a new one.
    EXPECT_EQ(Query(file, "SELECT sql FROM sqlite_schema WHERE name = 'prefs'"),
              std::vector<std::string>{textShape});
    EXPECT_EQ(Query(file, "SELECT key || ' ' || kind || ' ' || value FROM prefs ORDER BY key"), before);

    // The disk has room again once the block above has ended, and the same file now opens with its
    // values.
    auto store = PreferenceStore::Open(folder.path).store;
    ASSERT_NE(store, nullptr);
    ExpectReads(*store, gameRows);
}

} // namespace
