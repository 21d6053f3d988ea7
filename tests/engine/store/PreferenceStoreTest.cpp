/*
 * Tests drive the preference store through real SQLite files in temporary folders. The usual
 * course is to open a store in an inner scope, write to it, let the scope end so that the store
 * commits and closes, and then reopen the folder to see what the file kept. Those scopes matter,
 * because an open store holds a lock on its folder and a second opening is refused. The damage and
 * fault tests change the file or its surroundings between two openings, then judge the outcome by
 * the returned status, the captured log and the files left in the folder.
 */
#include "engine/store/PreferenceStore.h"
#include "FilePermissions.h"
#include "FullDisk.h"
#include "LengthLimit.h"
#include "StoreChild.h"
#include "support/LogCapture.h"
#include "support/TestEngine.h"

#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <map>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace engine;
using engine::testing::FullDisk;
using engine::testing::LengthLimit;
using engine::testing::LogCapture;
using engine::testing::RunHoldingToFilePermissions;
using engine::testing::TempFolder;

namespace {

// A failed expectation is recorded but does not stop the caller, so a test that can go on without
// a store must check the pointer itself. When the result is used as a temporary, as in
// OpenStore(path)->SetInt(...), the store is destroyed at the end of the statement, which makes
// that one line a whole session of open, write, commit and close.
std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& folder) {
    auto opened = PreferenceStore::Open(folder);
    EXPECT_EQ(opened.status, PreferenceStoreStatus::Opened);
    // The move is needed because a member of a local object is not moved implicitly, and a
    // unique_ptr cannot be copied.
    return std::move(opened.store);
}

// Matches on the fixed start of the name and ignores what follows it. The order of a directory
// listing is unspecified, so callers test for emptiness or take the first entry after checking
// that there is exactly one.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
            found.push_back(entry.path());
        }
    }
    return found;
}

// Binary mode keeps the bytes unaltered for exact comparison. A file that cannot be opened reads
// as an empty string, not as an error.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// These differ from the values written by the cases of the next test, so a default that comes back
// cannot be mistaken for a stored value. 2.5 is exact in binary, which allows comparison with
// plain equality.
constexpr std::int32_t intDefault = 11;
constexpr float floatDefault = 2.5f;
constexpr const char* textDefault = "default";

struct Reads {
    bool present;
    std::int32_t asInt;
    float asFloat;
    std::string asText;
};

// Asks for the key in all three kinds whatever was written. A stored int of -7 must therefore give
// -7, 2.5 and "default", which shows that no getter converts from another kind.
Reads ReadKey(const PreferenceStore& store) {
    return {store.HasKey("key"), store.GetInt("key", intDefault), store.GetFloat("key", floatDefault),
            store.GetString("key", textDefault)};
}

TEST(PreferenceStore, ValuesKeepTheirKindAndOtherKindsReadAsTheDefault) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Each case is run twice against the same expectation, once on the store that took the write
    // and once on a store loaded from the file.
    const struct {
        const char* name;
        std::function<void(PreferenceStore&)> write;
        Reads expected;
    } cases[] = {
        {"nothing stored", [](PreferenceStore&) {}, {false, intDefault, floatDefault, textDefault}},
        {"int", [](PreferenceStore& s) { s.SetInt("key", -7); }, {true, -7, floatDefault, textDefault}},
        {"smallest int",
         [](PreferenceStore& s) { s.SetInt("key", std::numeric_limits<std::int32_t>::min()); },
         {true, std::numeric_limits<std::int32_t>::min(), floatDefault, textDefault}},
        {"largest int",
         [](PreferenceStore& s) { s.SetInt("key", std::numeric_limits<std::int32_t>::max()); },
         {true, std::numeric_limits<std::int32_t>::max(), floatDefault, textDefault}},
        {"float", [](PreferenceStore& s) { s.SetFloat("key", 0.1f); }, {true, intDefault, 0.1f, textDefault}},
        {"infinite float",
         [](PreferenceStore& s) { s.SetFloat("key", -infinity); },
         {true, intDefault, -infinity, textDefault}},
        {"text",
         [](PreferenceStore& s) { s.SetString("key", "5000"); },
         {true, intDefault, floatDefault, "5000"}},
        {"empty text is a value",
         [](PreferenceStore& s) { s.SetString("key", ""); },
         {true, intDefault, floatDefault, ""}},
        {"text with a zero byte and UTF-8",
         [](PreferenceStore& s) { s.SetString("key", std::string("a\0b \xE2\x82\xAC", 7)); },
         {true, intDefault, floatDefault, std::string("a\0b \xE2\x82\xAC", 7)}},
        {"a later kind replaces the earlier",
         [](PreferenceStore& s) {
             // Both writes go to one key, so the text must take the place of the int instead of
             // standing beside it: afterwards the int reads as 11 and the text as "three".
             s.SetInt("key", 3);
             s.SetString("key", "three");
         },
         {true, intDefault, floatDefault, "three"}},
        {"not-a-number is refused",
         [](PreferenceStore& s) { s.SetFloat("key", std::nanf("")); },
         {false, intDefault, floatDefault, textDefault}},
        {"not-a-number keeps the earlier value",
         [](PreferenceStore& s) {
             // The refused second write must not clear the key on its way out, so 0.5 is still
             // there afterwards.
             s.SetFloat("key", 0.5f);
             s.SetFloat("key", std::nanf(""));
         },
         {true, intDefault, 0.5f, textDefault}},
        {"deleted key",
         [](PreferenceStore& s) {
             s.SetInt("key", 1);
             s.DeleteKey("key");
         },
         {false, intDefault, floatDefault, textDefault}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps "key" from carrying over from the case before.
        TempFolder folder;
        {
            // This store has to be gone before the reopening below, which would otherwise find the
            // folder locked.
            auto store = OpenStore(folder.path);
            c.write(*store);
            // Taken before Save, so these reads show that a write is visible at once, without
            // waiting for a commit.
            const Reads inMemory = ReadKey(*store);
            EXPECT_EQ(inMemory.present, c.expected.present);
            EXPECT_EQ(inMemory.asInt, c.expected.asInt);
            EXPECT_EQ(inMemory.asFloat, c.expected.asFloat);
            EXPECT_EQ(inMemory.asText, c.expected.asText);
            // Save must also succeed when there is nothing to write, as in the first case and
            // after a refused not-a-number.
            EXPECT_TRUE(store->Save());
        }
        // The temporary store lives until the end of the statement and Reads owns its text, so
        // nothing refers to the closed store afterwards.
        const Reads reopened = ReadKey(*OpenStore(folder.path));
        EXPECT_EQ(reopened.present, c.expected.present);
        EXPECT_EQ(reopened.asInt, c.expected.asInt);
        EXPECT_EQ(reopened.asFloat, c.expected.asFloat);
        EXPECT_EQ(reopened.asText, c.expected.asText);
    }
}

TEST(PreferenceStore, ReadingAMissingKeyWritesNothing) {
    TempFolder folder;
    {
        auto store = OpenStore(folder.path);
        EXPECT_EQ(store->GetInt("PlayerDiamonCount", 20), 20);
        EXPECT_EQ(store->GetString("SavePlayerDollarCount", "5000"), "5000");
        EXPECT_FALSE(store->HasKey("PlayerDiamonCount"));
        // Checked while the store is still open, because closing would commit a pending change and
        // hide it.
        EXPECT_FALSE(store->HasPendingChanges());
    }
    // The second opening shows that the defaults handed to the getters did not reach the file
    // either.
    auto store = OpenStore(folder.path);
    EXPECT_FALSE(store->HasKey("PlayerDiamonCount"));
    EXPECT_FALSE(store->HasKey("SavePlayerDollarCount"));
}

TEST(PreferenceStore, KeysAreCaseSensitiveAndSqlInAKeyIsJustText) {
    TempFolder folder;
    // Pasted into a statement, the quote and bracket would end the value list and the rest would
    // run as SQL. The key must instead come back from the file as the same text, with the table
    // intact.
    const std::string hostileKey = "x'); DROP TABLE prefs; --";
    {
        auto store = OpenStore(folder.path);
        store->SetInt("LineKey", 1);
        store->SetInt("linekey", 2);
        // No commit is asked for here; closing the store at the end of the scope writes the three
        // values.
        store->SetString(hostileKey, "kept");
    }
    auto store = OpenStore(folder.path);
    EXPECT_EQ(store->GetInt("LineKey"), 1);
    EXPECT_EQ(store->GetInt("linekey"), 2);
    EXPECT_EQ(store->GetString(hostileKey), "kept");
}

TEST(PreferenceStore, OnlyChangesMakeACommitPending) {
    TempFolder folder;
    auto store = OpenStore(folder.path);
    // A first commit clears the pending state, so the checks below depend solely on the calls that
    // follow it.
    store->SetInt("speed", 4);
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_TRUE(store->CommitFrame());
    EXPECT_FALSE(store->HasPendingChanges());

    store->SetInt("speed", 4);
    store->DeleteKey("absent");
    EXPECT_FALSE(store->HasPendingChanges()) << "rewriting a value or deleting nothing changed something";
    // 4 and 4.0 are equal as numbers, so a comparison by value alone would miss this change and
    // leave the old int in the file.
    store->SetFloat("speed", 4.0f);
    EXPECT_TRUE(store->HasPendingChanges()) << "a change of kind is a change";
}

TEST(PreferenceStore, DeleteAllClearsTheFileAndLaterWritesOfTheFrameSurvive) {
    TempFolder folder;
    {
        auto store = OpenStore(folder.path);
        store->SetInt("old", 1);
        store->SetString("older", "x");
        // The old rows must already be in the file, otherwise DeleteAll would have nothing but
        // memory to clear and the test would not reach the deletion of stored rows.
        store->CommitFrame();
        // The deletion and the write of "new" fall into one frame. The commit has to apply them in
        // that order, since clearing the table last would take "new" with it.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("old"));
        store->SetInt("new", 2);
        store->CommitFrame();
    }
    auto store = OpenStore(folder.path);
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_FALSE(store->HasKey("older"));
    EXPECT_EQ(store->GetInt("new"), 2);
}

TEST(PreferenceStore, ClosingCommitsWhatTheLastFrameLeftPending) {
    TempFolder folder;
    {
        auto store = OpenStore(folder.path);
        store->SetInt("LastHandCountKey", 3);
        store->SetInt("gone", 1);
        // Puts 3 and "gone" into the file, so that the two changes after it are left for closing
        // to commit: one overwrites a stored row and one removes a stored row.
        store->CommitFrame();
        store->DeleteKey("gone");
        store->SetInt("LastHandCountKey", 4);
    }
    auto store = OpenStore(folder.path);
    EXPECT_EQ(store->GetInt("LastHandCountKey"), 4);
    EXPECT_FALSE(store->HasKey("gone"));
}

TEST(PreferenceStore, SecondOpenerOfTheFolderIsToldItIsLocked) {
    TempFolder folder;
    auto store = OpenStore(folder.path);
    store->SetInt("kept", 7);
    // Commits while the store stays open, so the folder is still locked when the probes below run.
    store->CommitFrame();

    EXPECT_EQ(engine::testing::ProbeStoreFromAnotherProcess(folder.path), PreferenceStoreStatus::Locked);
    // Tried separately from the other process, because some kinds of file lock hold between
    // processes but not within one.
    const auto sameProcess = PreferenceStore::Open(folder.path);
    EXPECT_EQ(sameProcess.status, PreferenceStoreStatus::Locked);
    EXPECT_EQ(sameProcess.store, nullptr);
    EXPECT_TRUE(AsideFiles(folder.path).empty()) << "a locked store was taken for a corrupt one";

    // Releases the lock. The probe must then succeed, and must have let go again itself before the
    // last line can open the folder.
    store.reset();
    EXPECT_EQ(engine::testing::ProbeStoreFromAnotherProcess(folder.path), PreferenceStoreStatus::Opened);
    EXPECT_EQ(OpenStore(folder.path)->GetInt("kept"), 7);
}

// Three hundred values of 100 bytes make at least 30000 bytes, so the closed file reaches well
// past offset 4096, where the damage cases write or cut. It also contains "key0", whose absence
// later proves that the old rows were not carried into the fresh store.
void FillStore(const std::filesystem::path& folder) {
    auto store = OpenStore(folder);
    for (int index = 0; index < 300; ++index) {
        store->SetString("key" + std::to_string(index), std::string(100, 'v'));
    }
}

// Opening for both reading and writing keeps the existing content, where writing alone would empty
// the file. The file must exist already, and its length changes only if the bytes run past its
// end.
void Overwrite(const std::filesystem::path& file, std::streamoff offset, const std::string& bytes) {
    std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
    stream.seekp(offset);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs SQL on a file through a connection of its own.
void ExecuteSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* connection = nullptr;
    // The create flag serves the cases that begin in an empty folder. A failed assertion leaves
    // only this function, and the calling test goes on.
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "") << " in " << sql;
    // SQLite allocates the message and leaves the pointer null on success; freeing null is
    // allowed, so one call covers both outcomes.
    sqlite3_free(error);
    sqlite3_close(connection);
}

TEST(PreferenceStore, UnusableFileIsMovedAsideAndAFreshStoreBegins) {
    // Written at offset 4096, this covers bytes 4096 to 8191 and leaves the start of the file
    // alone.
    const std::string garbage(4096, '\x5a');
    const struct {
        const char* name;
        // Cases that need a working store first call FillStore on the folder, while the others
        // create something at the file's path directly.
        std::function<void(const std::filesystem::path& folder, const std::filesystem::path& file)> damage;
        // What the log gives as the reason, when the case checks it.
        const char* reason = nullptr;
    } cases[] = {
        {"garbage bytes",
         [&](const auto&, const auto& file) { std::ofstream(file, std::ios::binary) << garbage; }},
        {"damaged pages",
         [&](const auto& folder, const auto& file) {
             // The header stays intact here, so the file still looks like a database at its start
             // and the damage lies further in.
             FillStore(folder);
             Overwrite(file, 4096, garbage);
         }},
        {"damaged header",
         [&](const auto& folder, const auto& file) {
             // Fourteen bytes replace most of the sixteen-byte mark at the start by which SQLite
             // recognises its files. The tables behind it are untouched.
             FillStore(folder);
             Overwrite(file, 0, "not a database");
         }},
        {"truncated file",
         [](const auto& folder, const auto& file) {
             // Leaves 4196 bytes of a much longer file, so it ends while its content still refers
             // to parts that are gone.
             FillStore(folder);
             std::filesystem::resize_file(file, 4096 + 100);
         }},
        {"a folder in its place",
         [](const auto&, const auto& file) { std::filesystem::create_directory(file); }, "it is not a file"},
        // Without its key every write adds a row that loading ignores: nothing is saved again.
        {"a prefs table without its key",
         [](const auto&, const auto& file) {
             ExecuteSql(file, "CREATE TABLE prefs (key TEXT NOT NULL, kind INTEGER NOT NULL, value NOT NULL);"
                              "INSERT INTO prefs VALUES ('key0', 0, 1)");
         },
         "the key column of the prefs table is not unique"},
        {"a prefs table with its key in a wider index",
         [](const auto&, const auto& file) {
             // This index would accept ('key0', 0) beside ('key0', 1), so it does not make the key
             // unique by itself.
             ExecuteSql(file, "CREATE TABLE prefs (key TEXT, kind INTEGER, value, UNIQUE (key, kind));"
                              "INSERT INTO prefs VALUES ('key0', 0, 1)");
         },
         "the key column of the prefs table is not unique"},
        // Reads go through, but SQLite's writes then meet a tree out of order, and the saves fail.
        {"keys out of order in the file",
         [](const auto& folder, const auto& file) {
             {
                 // The inner scope closes the store, so that the three rows are in the main file
                 // when its bytes are read below.
                 auto store = OpenStore(folder);
                 for (const char* key : {"key-a", "key-b", "key-c"}) {
                     store->SetInt(key, 1);
                 }
             }
             std::string bytes = ReadBytes(file);
             // The two assertions make sure that the text occurs exactly once, so the overwrite
             // hits the row itself. They leave only this lambda when they fail.
             const std::size_t at = bytes.find("key-a");
             ASSERT_NE(at, std::string::npos);
             ASSERT_EQ(bytes.find("key-a", at + 1), std::string::npos);
             // The new key has the same length, so the record stays well formed and just its place
             // is wrong: the file now lists key-z, key-b, key-c.
             Overwrite(file, static_cast<std::streamoff>(at), "key-z");
         },
         "integrity check: row not in PRIMARY KEY order for prefs"},
        {"a prefs table without its kind column",
         [](const auto&, const auto& file) {
             ExecuteSql(
                 file,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES ('key0', 1)");
         },
         "the prefs table has no column kind"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::filesystem::path file = folder.path / PreferenceStore::FileName;
        c.damage(folder.path, file);
        // The case with a folder in the file's place has no bytes to compare, so the content check
        // further down is left out for it.
        const bool wasFile = std::filesystem::is_regular_file(file);
        // Taken after the damage and before the opening, as the copy that the moved file must
        // match.
        const std::string damaged = wasFile ? ReadBytes(file) : std::string();

        // Capturing starts here, so messages from filling the store do not count.
        LogCapture log;
        auto opened = PreferenceStore::Open(folder.path);
        // "not an error" is SQLite's text for a success code. Finding it would mean that a reason
        // was logged from a call that had not failed.
        EXPECT_EQ(log.Text().find("not an error"), std::string::npos) << log.Text();
        if (c.reason != nullptr) {
            EXPECT_NE(log.Text().find(std::string("damaged (") + c.reason + ")"), std::string::npos)
                << log.Text();
        }
        // These stop the test on failure because the store is used right below.
        ASSERT_EQ(opened.status, PreferenceStoreStatus::Recovered);
        ASSERT_NE(opened.store, nullptr);
        EXPECT_FALSE(opened.store->HasKey("key0"));
        const auto aside = AsideFiles(folder.path);
        ASSERT_EQ(aside.size(), 1u);
        if (wasFile) {
            EXPECT_EQ(ReadBytes(aside.front()), damaged) << "the damaged file was not kept as it was";
        }

        // A fresh store that opens but does not save would be no recovery, so one value is taken
        // through a full close and reopening.
        opened.store->SetInt("fresh", 1);
        opened.store.reset();
        EXPECT_EQ(OpenStore(folder.path)->GetInt("fresh"), 1);
    }
}

TEST(PreferenceStore, ReadOnlyStoreIsNeitherOpenedNorMovedAside) {
    TempFolder folder;
    // One statement creates, fills and closes the store, so the permissions are changed on a file
    // that nobody holds open.
    OpenStore(folder.path)->SetInt("kept", 1);
    const std::filesystem::path file = folder.path / PreferenceStore::FileName;
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    // Starts as the status that must not result, so the check for Failed cannot pass unless the
    // opening ran and set it.
    PreferenceStoreStatus status = PreferenceStoreStatus::Opened;
    // A false result means that permissions are not enforced in this environment. The outcome
    // would then say nothing, so the test is skipped.
    if (!RunHoldingToFilePermissions([&] { status = PreferenceStore::Open(folder.path).status; })) {
        GTEST_SKIP() << "file permissions do not hold here";
    }
    EXPECT_EQ(status, PreferenceStoreStatus::Failed);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_TRUE(AsideFiles(folder.path).empty());
}

// A file whose header asks for a later write format reads, but SQLite refuses every write to it:
// the game must not play on it and lose every save.
TEST(PreferenceStore, StoreOfALaterWriteFormatIsNeitherOpenedNorMovedAside) {
    TempFolder folder;
    OpenStore(folder.path)->SetInt("kept", 1);
    const std::filesystem::path file = folder.path / PreferenceStore::FileName;
    // The read format version in the next byte stays as it was, which is why the file can still be
    // read. SQLite knows 1 and 2 here, so 3 counts as a later format.
    Overwrite(file, 18, "\x03"); // the header's write format version
    // Read after the edit, so the comparison below looks only for changes made by the opening.
    const std::string before = ReadBytes(file);

    LogCapture log;
    const auto opened = PreferenceStore::Open(folder.path);
    EXPECT_EQ(opened.status, PreferenceStoreStatus::Failed);
    EXPECT_NE(log.Text().find("file format"), std::string::npos) << log.Text();
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_TRUE(AsideFiles(folder.path).empty());
}

// Every file of a folder and its bytes.
std::map<std::string, std::string> FolderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // A folder has no bytes to read, so a fixed word stands for it. Comparing two such maps
        // shows files that were added, removed, renamed or changed, whatever order the listing
        // came in.
        contents[entry.path().filename().string()] =
            entry.is_regular_file() ? ReadBytes(entry.path()) : "(folder)";
    }
    return contents;
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search moves on by one character, so overlapping matches count too: "aa" is found twice
    // in "aaa".
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A full disk or a file beside the store that cannot be written is no damage: the saved game is
// left exactly as it was, the reason is given in one line, and a later start continues it.
TEST(PreferenceStore, SavedGameThatCannotBeWrittenNowIsLeftAsItWasAndContinuedLater) {
    const auto wal = [](const std::filesystem::path& folder) {
        // SQLite names the write-ahead log by adding this ending to the full name of the database
        // file.
        return folder / (std::string(PreferenceStore::FileName) + "-wal");
    };
    const struct {
        const char* name;
        // The fault is put in place on a closed store, and undo takes it away again before the
        // later start. The two flags choose the conditions under which the opening runs.
        std::function<void(const std::filesystem::path& folder)> fault;
        std::function<void(const std::filesystem::path& folder)> undo;
        bool diskFull = false;
        bool byPermissions = false;
        const char* reason = "cannot write beside the saved game";
    } cases[] = {
        // A store without its log must write to turn the log on, and the disk refuses.
        {"the disk is full",
         [](const auto& folder) {
             ExecuteSql(folder / PreferenceStore::FileName, "PRAGMA journal_mode=DELETE");
         },
         [](const auto&) {}, true, false, "the disk is full"},
        {"a folder where the log belongs",
         [&](const auto& folder) { std::filesystem::create_directory(wal(folder)); },
         [&](const auto& folder) { std::filesystem::remove(wal(folder)); }},
        {"a log the player cannot write",
         [&](const auto& folder) {
             // Creates an empty log and then removes the right to write it. The folder stays
             // writable, which is what lets undo delete the log.
             std::ofstream(wal(folder)).flush();
             std::filesystem::permissions(wal(folder), std::filesystem::perms::owner_read);
         },
         [&](const auto& folder) { std::filesystem::remove(wal(folder)); }, false, true},
        {"a folder the player cannot write",
         [](const auto& folder) {
             // Reading and passing through the folder stay allowed, so the store file can be
             // reached but nothing can be created beside it.
             std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_exec);
         },
         [](const auto& folder) { std::filesystem::permissions(folder, std::filesystem::perms::owner_all); },
         false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            auto store = OpenStore(folder.path);
            store->SetInt("kept", 7);
            store->SetString("SavePlayerDollarCount", "123456");
        }
        c.fault(folder.path);
        // Taken after the fault, so the log or folder that the fault itself added is not reported
        // as a change.
        const auto before = FolderContents(folder.path);

        LogCapture log;
        PreferenceStore::OpenResult opened;
        // The same call serves the three ways of running it below.
        const auto open = [&] { opened = PreferenceStore::Open(folder.path); };
        if (c.diskFull) {
            // The disk counts as full for the life of this object, which ends with the block,
            // before the store is opened again.
            FullDisk full;
            open();
        } else if (!c.byPermissions) {
            open();
        } else if (!RunHoldingToFilePermissions(open)) {
            // Undone here too, since the rest of the loop body is passed over. Going on to the
            // next case keeps the ones that do not depend on permissions, where a skip would end
            // the whole test.
            c.undo(folder.path);
            std::cout << "Skipped: file permissions do not hold here\n";
            continue;
        }
        EXPECT_EQ(opened.status, PreferenceStoreStatus::Failed);
        EXPECT_EQ(opened.store, nullptr);
        EXPECT_EQ(FolderContents(folder.path), before) << "a file was changed, added or moved";
        // The count is exact, so a reason that is logged a second time fails as well as one that
        // is missing.
        EXPECT_EQ(Occurrences(log.Text(), "cannot be opened: " + std::string(c.reason)), 1u) << log.Text();

        c.undo(folder.path);
        auto continued = OpenStore(folder.path);
        ASSERT_NE(continued, nullptr);
        EXPECT_EQ(continued->GetInt("kept"), 7);
        EXPECT_EQ(continued->GetString("SavePlayerDollarCount"), "123456");
    }
}

// The usual full disk: the store opens, but nothing it commits reaches the file, which keeps the
// last saved game for the next start with room.
TEST(PreferenceStore, FullDiskDuringPlayKeepsTheLastSavedGame) {
    TempFolder folder;
    OpenStore(folder.path)->SetInt("kept", 7);
    const auto before = FolderContents(folder.path);
    {
        // Locals are destroyed in reverse order, so the store closes while the disk is still full.
        // The commit that closing attempts is thereby covered as well.
        FullDisk full;
        LogCapture log;
        auto store = OpenStore(folder.path);
        store->SetInt("kept", 8);
        EXPECT_FALSE(store->CommitFrame());
        // The change stays uncommitted, so a second frame tries again and fails again, but the log
        // may report it just once.
        EXPECT_FALSE(store->CommitFrame());
        EXPECT_EQ(Occurrences(log.Text(), "cannot commit (database or disk is full)"), 1u) << log.Text();
    }
    // The comparison covers the whole folder, so a log file left behind would fail it too.
    EXPECT_EQ(FolderContents(folder.path), before);
    EXPECT_EQ(OpenStore(folder.path)->GetInt("kept"), 7);
}

TEST(PreferenceStore, FolderThatCannotHoldAStoreFails) {
    TempFolder folder;
    // The folder does not exist, and Open is expected to report that instead of creating it.
    const auto opened = PreferenceStore::Open(folder.path / "missing");
    EXPECT_EQ(opened.status, PreferenceStoreStatus::Failed);
    EXPECT_EQ(opened.store, nullptr);
}

// One over-long text used to be handed to SQLite, which refused it and so every later commit.
TEST(PreferenceStore, OverLongTextIsRefusedAndTheRestOfTheFrameIsSaved) {
    constexpr std::size_t most = PreferenceStore::MaxTextBytes;
    const struct {
        const char* name;
        // The limit applies to keys as well as values: with a limit of 1048576 bytes, 1048576 are
        // kept and 1048577 are refused.
        std::string key;
        std::string value;
        bool kept;
        // What the key holds afterwards; a refused key never held anything.
        std::string afterwards;
    } cases[] = {
        {"a text of the greatest length", "name", std::string(most, 'n'), true, std::string(most, 'n')},
        {"a text one byte longer", "balance", std::string(most + 1, '9'), false, "earlier"},
        {"a ten mebibyte text", "balance", std::string(10 * most, '9'), false, "earlier"},
        {"a key one byte longer", std::string(most + 1, 'k'), "1", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            auto store = OpenStore(folder.path);
            // For the over-long key this first write is refused as well, which is why that case
            // expects an empty text at the end.
            store->SetString(c.key, "earlier");
            store->CommitFrame();
            LogCapture log;
            store->SetString(c.key, c.value);
            // Shares the frame with the refused text, so it shows that the refusal drops one write
            // and not its neighbours.
            store->SetInt("other", 3);
            EXPECT_TRUE(store->CommitFrame());
            if (!c.kept) {
                EXPECT_NE(log.Text().find("more than the 1048576 a stored text may hold"), std::string::npos);
                // The refused texts are longer than a million bytes, so a log below 1000 cannot
                // contain one in full.
                EXPECT_LT(log.Text().size(), 1000u) << "the refused text was logged whole";
            }
            store->SetInt("later", 4);
            EXPECT_TRUE(store->CommitFrame()) << "a later commit is blocked";
        }
        auto store = OpenStore(folder.path);
        // An absent key reads as the empty text here, since no other default is given.
        EXPECT_EQ(store->GetString(c.key), c.afterwards);
        EXPECT_EQ(store->GetInt("other"), 3);
        EXPECT_EQ(store->GetInt("later"), 4);
    }
}

// A value SQLite refuses (here below its usual limit) fails the commit with SQLite's reason and
// the key's name; unchecked, the refused parameter stayed empty and the reason was lost.
TEST(PreferenceStore, ValueSqliteRefusesFailsTheCommitNamingTheKey) {
    TempFolder folder;
    const LengthLimit limit(1000);
    LogCapture log;
    auto store = OpenStore(folder.path);
    // The 2000 characters are far below the store's own limit, so SetString accepts them, and
    // above the 1000 set here, so the refusal comes from SQLite during the commit.
    store->SetString("PlayerNameString", std::string(2000, 'x'));
    EXPECT_FALSE(store->CommitFrame());
    EXPECT_NE(log.Text().find("cannot commit (preference \"PlayerNameString\": string or blob too big)"),
              std::string::npos)
        << log.Text();
}

// Rows this store did not write: one warning names the key, reads give the default, and the row
// stays in the file until the game writes that key.
TEST(PreferenceStore, ValueOfTheWrongKindReadsAsTheDefaultWithOneWarning) {
    enum class Read { Int, Float, Text };
    // The last two cases hold sound rows that are merely read as another kind. Among the others,
    // 4294967296 is 2 to the power of 32 and would become 0 if cut to 32 bits, and 1e300 lies
    // outside the range of a float.
    const struct {
        const char* name;
        // Placed behind the key in the INSERT, so "0, 'abc'" gives VALUES ('PlayerDiamonCount', 0,
        // 'abc').
        const char* kindAndValue; // SQL for the row's kind and value columns
        Read read;
    } cases[] = {
        {"an integer row holding text", "0, 'abc'", Read::Int},
        {"an integer row holding a blob", "0, x'0102'", Read::Int},
        {"an integer row beyond 32 bits", "0, 4294967296", Read::Int},
        {"a number row holding text", "1, 'half'", Read::Float},
        {"a number row beyond a float", "1, 1e300", Read::Float},
        {"a text row holding a blob", "2, x'00'", Read::Text},
        {"a row of an unknown kind", "9, 1", Read::Int},
        {"an integer key stored as text", "2, '1'", Read::Int},
        {"a text key stored as an integer", "0, 5000", Read::Text},
    };
    const std::string key = "PlayerDiamonCount";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::filesystem::path file = folder.path / PreferenceStore::FileName;
        // Opened and closed at once to have the store create its own table before the foreign row
        // goes in.
        OpenStore(folder.path);
        ExecuteSql(file, "INSERT INTO prefs VALUES ('" + key + "', " + c.kindAndValue + ")");
        // Reads the row past the store, over a read-only connection. quote() keeps the type
        // visible, so the number 1 and the text '1' give different results.
        const auto row = [&] {
            std::string found;
            sqlite3* connection = nullptr;
            sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_exec(
                connection,
                ("SELECT kind || ', ' || quote(value) FROM prefs WHERE key = '" + key + "'").c_str(),
                [](void* out, int, char** columns, char**) {
                    *static_cast<std::string*>(out) = columns[0] ? columns[0] : "";
                    // Zero tells SQLite to go on; another value would abort the query.
                    return 0;
                },
                &found, nullptr);
            sqlite3_close(connection);
            return found;
        };
        const std::string stored = row();
        const auto readsDefault = [&](const PreferenceStore& store) {
            switch (c.read) {
            case Read::Int:
                return store.GetInt(key, 20) == 20;
            case Read::Float:
                return store.GetFloat(key, 0.5f) == 0.5f;
            case Read::Text:
                return store.GetString(key, "5000") == "5000";
            }
            // The listed kinds all return above; this line gives the lambda a result on the
            // remaining path.
            return false;
        };
        {
            LogCapture log;
            auto store = OpenStore(folder.path);
            EXPECT_TRUE(readsDefault(*store));
            // The second read must not add a warning, so the count below is one for the opening
            // and both reads together.
            EXPECT_TRUE(readsDefault(*store));
            EXPECT_EQ(Occurrences(log.Text(), "[warning] Preference \"" + key + "\""), 1u) << log.Text();
            // A change to another key makes closing commit something, which gives the store an
            // occasion to rewrite the bad row if it were going to.
            store->SetInt("other", 1);
        }
        EXPECT_EQ(row(), stored) << "the row was changed before the game wrote its key";
        {
            auto store = OpenStore(folder.path);
            // Writing the key replaces the row, kind included, so the next session loads 25
            // without a warning.
            store->SetInt(key, 25);
        }
        LogCapture log;
        EXPECT_EQ(OpenStore(folder.path)->GetInt(key, 20), 25);
        EXPECT_EQ(log.Text().find("[warning]"), std::string::npos) << log.Text();
    }
}

} // namespace
