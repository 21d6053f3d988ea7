#pragma once

#include "engine/store/PreferenceTable.h"
#include "engine/store/SqliteStatement.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// How opening the store went. Locked means another copy of the game holds the data folder; the
// program should say so and stop rather than interleave writes with it.
enum class PreferenceStoreStatus {
    Opened,    // the existing store, or a new one where none was
    Recovered, // the file was damaged or not a store: it was moved aside and a fresh store begun
    Locked,    // another process holds the store
    // No store could be opened or made, for a reason that is not damage (the disk is full, the
    // store or what lies beside it cannot be written); every file is left as it was.
    Failed,
};

// The typed key-value preference store. Reads and writes go to an in-memory map; CommitFrame
// writes the changes of the frame to SQLite in one transaction, so a kill at any moment leaves
// the file as it was after the last complete frame.
class PreferenceStore final {
public:
    struct OpenResult {
        PreferenceStoreStatus status = PreferenceStoreStatus::Failed;
        std::unique_ptr<PreferenceStore> store; // null when Locked or Failed
    };

    static constexpr std::string_view FileName = "prefs.sqlite";
    // The longest key or text value one preference may hold: far beyond any real value, and far
    // below what SQLite refuses, so no value can block the commits.
    static constexpr std::size_t MaxTextBytes = std::size_t{1} << 20;

    // Opens <dataFolder>/prefs.sqlite; the folder must exist. While another opener is taking the
    // lock, it waits a moment before calling the store Locked.
    static OpenResult Open(const std::filesystem::path& dataFolder);

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    // Commits what is pending.
    ~PreferenceStore();

    // A read of a missing key, or of a key holding another kind, returns the default; a key
    // holding another kind, or a value that cannot be read, is reported once with a warning.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The value whatever its kind, as text: an integer in decimal, a number in the shortest form
    // that reads back exactly, a text as it stands. None for a missing or unreadable key.
    std::optional<std::string> TextOf(std::string_view key) const;

    // A write replaces whatever kind the key held before. A float that is not a number, or a key
    // or text longer than MaxTextBytes, is refused with a warning: SQLite would fail the commit.
    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Commits the changes made since the last commit, if any. Returns false when the commit
    // failed; the changes then stay pending and the next commit retries them.
    bool CommitFrame();
    // Commits now (at quit, or where the game asks for an explicit flush).
    bool Save();

    bool HasPendingChanges() const { return clearAllPending || !changedKeys.empty(); }
    // Whether the key reads as the file holds it: no change of the key waits for a commit. A key
    // the game has never changed is in the file as it reads.
    bool IsCommitted(std::string_view key) const;
    const std::filesystem::path& FilePath() const { return filePath; }

    // An object that mirrors what this store holds (a game's model of its player), made on first
    // use and living as long as the store: one of each type. DeleteAll forgets them, so the next
    // use makes a fresh one.
    template <class T> T& Companion() {
        const std::type_index type(typeid(T));
        for (const auto& companion : companions) {
            if (companion.type == type) {
                return *static_cast<T*>(companion.object.get());
            }
        }
        auto object = std::make_shared<T>();
        T& made = *object;
        companions.push_back({type, std::move(object)});
        return made;
    }
    // The next use of a companion makes a fresh one, as the next run of the game over this store
    // would; the ones before stay alive until the store closes.
    void ForgetCompanions();

private:
    // A row whose value does not fit its kind: HasKey finds it, it reads as the default, and it
    // stays in the file until the game writes or deletes the key.
    struct Unreadable {
        friend bool operator==(Unreadable, Unreadable) = default;
    };
    using Value = std::variant<std::int32_t, float, std::string, Unreadable>;
    // The kind column of the file: the index of the alternative in Value.
    using Kind = PreferenceKind;
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Int), Value>, std::int32_t>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Float), Value>, float>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Text), Value>, std::string>);
    using Statement = SqliteStatement;
    struct ConnectionCloser {
        void operator()(sqlite3* connection) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    struct Attempt;

    PreferenceStore(std::filesystem::path filePath, Connection connection);

    static Attempt TryOpenWaiting(const std::filesystem::path& filePath);
    static Attempt TryOpen(const std::filesystem::path& filePath);
    static Attempt FailureOf(int code, sqlite3* connection);
    static OpenResult ResultOf(Attempt attempt, const std::filesystem::path& filePath,
                               PreferenceStoreStatus whenReady);
    static bool MoveAside(const std::filesystem::path& filePath);
    // The stages of opening: each Ready (without a store), or what is wrong.
    Attempt Run(std::span<const char* const> steps);
    Attempt Check(PreferenceTable::Shape& shape);
    Attempt RebuildTable();
    Attempt Load();
    Attempt CheckIntegrity() const;
    Attempt CheckShape(PreferenceTable::Shape& shape) const;
    int PrepareStatements();
    int LoadAll();
    static Value ValueOfRow(sqlite3_stmt* select, std::string_view key);
    Statement Prepare(const char* sql) const;

    template <typename T> T GetTyped(std::string_view key, T defaultValue) const;
    void Put(std::string_view key, Value value);
    static bool Fits(std::string_view key, const Value& value);

    bool WriteChanges();
    bool WriteChange(const std::string& key);
    static int BindValue(sqlite3_stmt* statement, const Value& value);
    static bool Execute(sqlite3_stmt* statement);
    void ReportCommitFailure();

    std::filesystem::path filePath;
    Connection connection;
    Statement beginStatement;
    Statement commitStatement;
    Statement rollbackStatement;
    Statement upsertStatement;
    Statement deleteStatement;
    Statement deleteAllStatement;

    std::map<std::string, Value, std::less<>> values;
    // Keys set or deleted since the last commit; a deleted key is one no longer in values.
    std::set<std::string, std::less<>> changedKeys;
    bool clearAllPending = false;
    bool lastCommitFailed = false;
    // Why the last commit failed, when a value could not be handed to SQLite.
    std::string commitProblem;
    // Keys read as another kind than they hold, so each is reported once.
    mutable std::set<std::string, std::less<>> reportedKeys;
    struct CompanionEntry {
        std::type_index type;
        std::shared_ptr<void> object;
    };
    std::vector<CompanionEntry> companions;
    std::vector<CompanionEntry> retiredCompanions;
};

} // namespace engine
