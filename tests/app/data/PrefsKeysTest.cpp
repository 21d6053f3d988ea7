/*
 * Holds the declared preference keys to a golden file in two ways, and then checks how each kind
 * of key reads and writes. The declarations are parsed out of the header's own text and compared
 * with the golden entries in both directions; a real headless session is then run and the rows of
 * its database are looked up in the same list. The remaining tests set a value through a key and
 * read it back through Prefs by name, or the other way round, so that the name and the conversion
 * are both covered.
 */
#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "engine/json/Json.h"
#include "engine/store/PreferenceStore.h"
#include "support/PrefsGolden.h"
#include "support/ScopedPrefsStore.h"
#include "support/TestEngine.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

using engine::Prefs;
using engine::testing::PrefsGolden;
using engine::testing::TempFolder;

constexpr const char* goldenHeader =
    "# Every key of the preference store: key, kind and the value a read of a missing key gives, "
    "tab-separated.\n"
    "# Saved games hold these names; a suffix kind is a family of keys, each a prefix followed by the key.\n"
    "# Rewrite with ORVANTA_UPDATE_GOLDEN=1 build/tests/app_tests --gtest_filter=PrefsKeysTest.*\n";

// A declared default in the golden file's spelling: floats as their shortest text, tick
// defaults without their enum's name, everything else as written.
std::string GoldenDefault(const std::string& kind, const std::string& written) {
    // The default is C++ source text: stof stops at a suffix, so 0.250F becomes 0.25. The shortest
    // text of a float fits easily in 32 characters, which is why the error code of to_chars is not
    // looked at.
    if (kind == "float") {
        char text[32];
        const auto end = std::to_chars(std::begin(text), std::end(text), std::stof(written)).ptr;
        return {text, end};
    }
    if (kind == "tick") {
        // For A::B this keeps B. Without a colon rfind gives npos, and npos + 1 wraps to 0, so the
        // whole text is kept.
        return written.substr(written.rfind(':') + 1);
    }
    return written;
}

const std::string& DeclarationsFile() {
    static const std::string path = std::string(ORVANTA_SOURCE_DIR) + "/app/data/PrefsKeys.h";
    return path;
}

// The keys PrefsKeys.h declares, read from its text, so that a key added, renamed or changed
// there is compared with the golden file without a second list to keep in step.
std::vector<PrefsGolden::Entry> DeclaredKeys() {
    // Maps a declared C++ type to its kind in the golden file. A new key type needs an entry here,
    // or its keys are reported with an unknown type.
    static const std::map<std::string, std::string> kinds{
        {"IntKey", "int"},
        {"FloatKey", "float"},
        {"TextKey", "text"},
        {"FlagKey", "flag"},
        {"TickKey", "tick"},
        {"JsonKey", "json"},
        {"IntSuffixKey", "int-suffix"},
        {"FlagSuffixKey", "flag-suffix"},
    };
    std::ifstream file(DeclarationsFile());
    std::stringstream text;
    text << file.rdbuf();
    const std::string source = text.str();
    // Two forms of declaration match. A braced one such as IntKey a{"b", 5} fills group 1 with
    // IntKey, group 2 with b and group 3 with 5; an assigned string fills group 4 instead. The
    // default may span lines but may not contain a closing brace, since group 3 stops there.
    const std::regex declaration(
        R"re(static constexpr ([\w:]+) \w+(?:\{\s*"([^"]*)",\s*([^}]*?)\s*\}| = "([^"]*)");)re");
    std::vector<PrefsGolden::Entry> keys;
    // The iterator and its matches point into source and declaration, so both must be named
    // objects that outlive the loop.
    for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it) {
        const std::smatch& m = *it;
        // A bare name has no default to record, so a dash keeps the third column filled.
        if (m[4].matched) {
            keys.push_back({m[4], "name", "-"});
            continue;
        }
        const auto kind = kinds.find(m[1]);
        // An unlisted type is carried along as text rather than skipped, so that the comparison
        // with the golden file fails and names it.
        const std::string kindName = kind == kinds.end() ? "unknown type " + m[1].str() : kind->second;
        keys.push_back({m[2], kindName, GoldenDefault(kindName, m[3])});
    }
    return keys;
}

// The store's kind column for a golden kind: 0 integer, 1 float, 2 text; -1 for a bare name.
int StoredKind(const std::string& kind) {
    // Flags are stored as the integers 0 and 1, and both suffix kinds hold integers or flags, so
    // they share kind 0. Ticks and JSON are stored as text and fall through to 2.
    if (kind == "int" || kind == "flag" || kind.ends_with("-suffix")) {
        return 0;
    }
    if (kind == "float") {
        return 1;
    }
    return kind == "name" ? -1 : 2;
}

// Entries are written in the order of their declaration, which keeps the difference small when a
// single key changes.
void WriteGolden(const std::vector<PrefsGolden::Entry>& keys) {
    std::ofstream file(PrefsGolden::File());
    file << goldenHeader;
    for (const auto& key : keys) {
        file << key.key << '\t' << key.kind << '\t' << key.defaultValue << '\n';
    }
}

// Compares the whole key, so an entry of a suffix kind is found by its bare suffix and not by a
// prefixed name. The result points into the given vector and is null when nothing matches.
const PrefsGolden::Entry* Named(const std::vector<PrefsGolden::Entry>& entries, const std::string& key) {
    for (const auto& entry : entries) {
        if (entry.key == key) {
            return &entry;
        }
    }
    return nullptr;
}

// The framework builds a new fixture for each test, so every test starts with a store of its own
// and no value passes from one to the next.
class PrefsKeysTest : public ::testing::Test {
protected:
    ScopedPrefsStore store;
};

TEST_F(PrefsKeysTest, DeclaredKeysAndDefaultsMatchTheGoldenFile) {
    const auto declared = DeclaredKeys();
    // An unreadable header gives empty text and therefore no keys. This has to stop the test
    // before the rewrite below, which would otherwise replace the golden file with a nearly empty
    // one.
    ASSERT_GT(declared.size(), 50U) << DeclarationsFile()
                                    << " is missing or no longer reads as a list of key declarations";
    // Only the presence of the variable counts, so even a value of 0 triggers the rewrite. The
    // test then skips, because comparing the file with what was just written would prove nothing.
    if (std::getenv("ORVANTA_UPDATE_GOLDEN") != nullptr) {
        WriteGolden(declared);
        GTEST_SKIP() << "rewrote " << PrefsGolden::File();
    }
    const auto golden = PrefsGolden::Read();
    for (const auto& key : declared) {
        const auto* entry = Named(golden, key.key);
        if (entry == nullptr) {
            ADD_FAILURE() << key.key << " (" << key.kind << ", default " << key.defaultValue
                          << ") is declared in PrefsKeys.h but not listed in " << PrefsGolden::File()
                          << PrefsGolden::UpdateHint();
        } else if (*entry != key) {
            ADD_FAILURE() << key.key << " is " << key.kind << " with default " << key.defaultValue
                          << " in PrefsKeys.h, but " << entry->kind << " with default " << entry->defaultValue
                          << " in the golden file" << PrefsGolden::UpdateHint();
        }
    }
    // The loop above cannot notice a key that was removed, so the list is also walked from the
    // golden side. A renamed key is reported twice, once under each name.
    for (const auto& entry : golden) {
        EXPECT_NE(Named(declared, entry.key), nullptr)
            << entry.key << " is listed in the golden file but PrefsKeys.h no longer declares it"
            << PrefsGolden::UpdateHint();
    }
}

// The keys a real first session leaves in its store: every one must be a key the golden file
// lists, stored as its kind, or a saved game would hold values nothing reads back.
TEST_F(PrefsKeysTest, ASavedGameHoldsOnlyListedKeysOfTheirKinds) {
    TempFolder data;
    const std::string script = std::string(ORVANTA_SOURCE_DIR) + "/tests/app/data/saved-game.script";
    // The offscreen and dummy drivers let the game run on a machine without display or sound, and
    // the paths are quoted so that spaces in them survive the shell. The call blocks until the
    // game has exited, so its database is complete when it is opened below.
    const std::string command =
        "cd '" + data.path.string() + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " +
        std::string(ORVANTA_BINARY) + " --headless --seed 3 --log-level error --data-dir '" +
        data.path.string() + "' --script '" + script + "'";
    const int status = std::system(command.c_str());
    // The exit status only has a meaning for a process that ended normally, so a crash by signal
    // is ruled out first.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << command;

    sqlite3* connection = nullptr;
    // Opening read-only does not create a missing file, so a session that saved no store fails
    // here instead of looking like an empty one.
    ASSERT_EQ(sqlite3_open_v2((data.path / engine::PreferenceStore::FileName).c_str(), &connection,
                              SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection, "SELECT key, kind FROM prefs", -1, &rows, nullptr), SQLITE_OK);
    const auto golden = PrefsGolden::Read();
    int stored = 0;
    while (sqlite3_step(rows) == SQLITE_ROW) {
        ++stored;
        // SQLite owns the column text and may free it at the next step, so it is copied into a
        // string.
        const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        const int kind = sqlite3_column_int(rows, 1);
        const auto entry = PrefsGolden::Find(golden, key);
        if (!entry) {
            ADD_FAILURE() << "the saved game holds " << key << ", which the golden file does not list"
                          << PrefsGolden::UpdateHint();
            continue;
        }
        // An entry that is a bare name says nothing about how its value is stored, so only its
        // presence is checked.
        if (StoredKind(entry->kind) >= 0) {
            EXPECT_EQ(kind, StoredKind(entry->kind))
                << key << " is stored as kind " << kind << " but listed as " << entry->kind;
        }
    }
    sqlite3_finalize(rows);
    sqlite3_close(connection);
    // With no rows at all the loop above would pass without checking anything.
    EXPECT_GT(stored, 10) << "the session saved less than a first session does";
}

// One key of each kind stands for its kind: they share one template each.
TEST_F(PrefsKeysTest, IntKeysReadTheirDefaultAndWriteUnderTheirName) {
    for (const auto* key :
         {&PrefsKeys::PlayerDiamonCount, &PrefsKeys::LastSelectLevelKey, &PrefsKeys::LastSpeedValueKey}) {
        SCOPED_TRACE(std::string(key->name));
        EXPECT_EQ(key->Get(), key->defaultValue);
        // Reading by name shows where the value went, and reading through the key shows that it
        // comes back unchanged, negative sign included.
        key->Set(-7);
        EXPECT_EQ(Prefs::GetInt(key->name), -7);
        EXPECT_EQ(key->Get(), -7);
    }
}

TEST_F(PrefsKeysTest, FlagsAreOnOnlyForExactlyOne) {
    for (const auto* key : {&PrefsKeys::PlayerBuyRemoveAd, &PrefsKeys::OpenNotificKey}) {
        SCOPED_TRACE(std::string(key->name));
        EXPECT_EQ(key->Get(), key->defaultValue);
        key->Set(true);
        EXPECT_EQ(Prefs::GetInt(key->name), 1);
        key->Set(false);
        EXPECT_EQ(Prefs::GetInt(key->name), 0);
        // A plain conversion to bool would read 2 as true; a flag must read it as off.
        Prefs::SetInt(key->name, 2);
        EXPECT_FALSE(key->Get());
    }
}

TEST_F(PrefsKeysTest, TextAndFloatKeysReadTheirDefaultAndWriteUnderTheirName) {
    EXPECT_EQ(PrefsKeys::SavePlayerDollarCount.Get(), PrefsKeys::SavePlayerDollarCount.defaultValue);
    PrefsKeys::SavePlayerDollarCount.Set("725");
    EXPECT_EQ(Prefs::GetString(PrefsKeys::SavePlayerDollarCount.name), "725");
    EXPECT_EQ(PrefsKeys::LevelMapLastPosKey.Get(), PrefsKeys::LevelMapLastPosKey.defaultValue);
    // 0.25 has an exact binary form, so comparing for equality is sound.
    PrefsKeys::LevelMapLastPosKey.Set(0.25F);
    EXPECT_EQ(Prefs::GetFloat(PrefsKeys::LevelMapLastPosKey.name), 0.25F);
}

TEST_F(PrefsKeysTest, ReadingEveryDefaultWritesNothing) {
    // The fixture's store must start with nothing pending, or the final check could not be blamed
    // on the reads. The two bonus moments are left out below because their first read does store a
    // value.
    ASSERT_FALSE(store->HasPendingChanges());
    PrefsKeys::SavePlayerDollarCount.Get();
    PrefsKeys::PlayerDiamonCount.Get();
    PrefsKeys::OpenNotificKey.Get();
    PrefsKeys::LevelMapLastPosKey.Get();
    PrefsKeys::playerInstallAppTime.Get();
    PrefsKeys::RewardManaerLastRewardTime.Get();
    PrefsKeys::gameDataBigJiangData.Get();
    PrefsKeys::betIndexKey.Get("JACKS OR BETTER");
    PrefsKeys::LineKey.Get("VideoPokers");
    EXPECT_FALSE(store->HasPendingChanges());
}

TEST_F(PrefsKeysTest, SuffixKeysKeepOneValuePerPrefix) {
    // The prefix comes first and is joined without a separator, spaces and capitals kept. Saved
    // games hold these exact names, so changing the way they are built would orphan stored values.
    EXPECT_EQ(PrefsKeys::betIndexKey.Name("JACKS OR BETTER"), "JACKS OR BETTERbetIndexKey");
    EXPECT_EQ(PrefsKeys::playerLastCardCountIndex.Name("SpecialBingo"),
              "SpecialBingoplayerLastCardCountIndex");
    EXPECT_EQ(PrefsKeys::LineKey.Name("VideoBingo"), "VideoBingoLineKey");

    EXPECT_EQ(PrefsKeys::betIndexKey.Get("DEUCES WILD"), 1);
    EXPECT_EQ(PrefsKeys::playerLastCardCountIndex.Get("SpecialBingo"), 1);
    EXPECT_FALSE(PrefsKeys::LineKey.Get("VideoPokers"));

    // After 3 is stored for one prefix, the other still reads the default of 1, which shows that
    // the keys of a family do not share a value.
    PrefsKeys::playerLastCardCountIndex.Set("SpecialBingo", 3);
    PrefsKeys::LineKey.Set("SpecialBingo", true);
    EXPECT_EQ(PrefsKeys::playerLastCardCountIndex.Get("SpecialBingo"), 3);
    EXPECT_EQ(PrefsKeys::playerLastCardCountIndex.Get("VideoBingo"), 1);
    EXPECT_TRUE(PrefsKeys::LineKey.Get("SpecialBingo"));
    EXPECT_FALSE(PrefsKeys::LineKey.Get("VideoBingo"));
    EXPECT_EQ(Prefs::GetInt("SpecialBingoLineKey"), 1);
}

TEST_F(PrefsKeysTest, JsonKeysReadAnObjectWhateverTheText) {
    const PrefsKeys::JsonKey* keys[] = {&PrefsKeys::PlayerGameToolsDataKey,
                                        &PrefsKeys::gameDataBigJiangData,
                                        &PrefsKeys::touritstGuideData,
                                        &PrefsKeys::PlayerGameCoinForDiamonkey,
                                        &PrefsKeys::PlayerGetFirstGetGameDiamonTimeKey,
                                        &PrefsKeys::playerGameDiamonCountkey};
    for (const auto* key : keys) {
        SCOPED_TRACE(std::string(key->name));
        EXPECT_EQ(key->Get(), engine::Json::Value::object());
        // Besides blank and malformed text, the list holds valid JSON of the wrong type: an array,
        // a number and a string. Callers can therefore index the result by member without checking
        // its type first.
        for (const char* stored : {"", "   ", "{broken", "[1,2]", "5", "\"text\""}) {
            Prefs::SetString(key->name, stored);
            EXPECT_EQ(key->Get(), engine::Json::Value::object()) << stored;
        }
    }
}

TEST_F(PrefsKeysTest, JsonKeysWriteCompactTextInMemberOrder) {
    engine::Json::Value tools = engine::Json::Value::object();
    // Bingo goes in before AddTime on purpose: sorted members would come out the other way round,
    // so the expected text tells insertion order from alphabetical order.
    tools["Bingo"] = 2;
    tools["AddTime"] = 2;
    tools["NULL"] = -1;
    PrefsKeys::PlayerGameToolsDataKey.Set(tools);
    EXPECT_EQ(Prefs::GetString("PlayerGameToolsDataKey"), R"({"Bingo":2,"AddTime":2,"NULL":-1})");
    EXPECT_EQ(PrefsKeys::PlayerGameToolsDataKey.Get(), tools);
}

TEST_F(PrefsKeysTest, TickKeysCountGarbageAsAbsent) {
    const auto& install = PrefsKeys::playerInstallAppTime;
    EXPECT_EQ(install.Get(), std::nullopt);
    EXPECT_FALSE(install.Exists());

    install.Set(638'396'640'000'000'000);
    EXPECT_EQ(Prefs::GetString("playerInstallAppTime"), "638396640000000000");
    EXPECT_EQ(install.Get(), 638'396'640'000'000'000);

    // A negative and a fractional number count as garbage too. The second check shows that a read
    // leaves the bad text in the store and does not repair it.
    for (const char* stored : {"", "yesterday", "-5", "1.5"}) {
        SCOPED_TRACE(stored);
        Prefs::SetString("playerInstallAppTime", stored);
        EXPECT_EQ(install.Get(), std::nullopt);
        EXPECT_EQ(Prefs::GetString("playerInstallAppTime"), stored);
    }
}

TEST_F(PrefsKeysTest, BonusMomentsStoreNowOnTheFirstRead) {
    const PrefsKeys::TickKey* keys[] = {&PrefsKeys::PlayerLastGetCoinsRewardTime,
                                        &PrefsKeys::PlayerLastChipsRewardTime};
    for (const auto* key : keys) {
        // The null pointer stands for a key that is absent; its cast gives the list one element
        // type, which could not be deduced from a bare nullptr.
        for (const char* stored : {static_cast<const char*>(nullptr), "", "garbage"}) {
            SCOPED_TRACE(std::string(key->name) + " holding " + (stored ? stored : "nothing"));
            if (stored != nullptr) {
                Prefs::SetString(key->name, stored);
            } else {
                key->Delete();
            }
            // The real clock keeps running, so the stored moment is held between one reading taken
            // before and one taken after.
            const std::int64_t before = TickText::Now();
            const auto first = key->Get();
            const std::int64_t after = TickText::Now();
            ASSERT_TRUE(first.has_value());
            EXPECT_GE(*first, before);
            EXPECT_LE(*first, after);
            EXPECT_EQ(Prefs::GetString(key->name), TickText::Format(*first));
            // A second read has to return the same moment, which shows that the first one stored
            // it and that it is not renewed each time.
            EXPECT_EQ(key->Get(), first);
        }
    }
}

} // namespace
