#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// How opening the store went. Locked means another copy of the game holds the data folder; the
// program should say so and stop rather than interleave writes with it.
enum class PreferenceStoreStatus {
    Opened,    // the existing store, or a new one where none was
    Recovered, // the file was unreadable or corrupt: it was moved aside and a fresh store begun
    Locked,    // another process holds the store
    Failed,    // no store could be opened or made (for example, the file or folder is not writable)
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

    // Opens <dataFolder>/prefs.sqlite; the folder must exist.
    static OpenResult Open(const std::filesystem::path& dataFolder);

    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    // Commits what is pending.
    ~PreferenceStore();

    // A read of a missing key, or of a key holding another kind, returns the default.
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // A write replaces whatever kind the key held before. A float that is not a number is refused
    // with a warning: SQLite would store it as NULL and fail the commit.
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
    const std::filesystem::path& FilePath() const { return filePath; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    // The kind column of the file: the index of the alternative in Value.
    enum class Kind : int { Int = 0, Float = 1, Text = 2 };
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Int), Value>, std::int32_t>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Float), Value>, float>);
    static_assert(std::is_same_v<std::variant_alternative_t<int(Kind::Text), Value>, std::string>);
    struct StatementDeleter {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;
    struct ConnectionCloser {
        void operator()(sqlite3* connection) const;
    };
    using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
    struct Attempt;

    PreferenceStore(std::filesystem::path filePath, Connection connection);

    static Attempt TryOpen(const std::filesystem::path& filePath);
    static OpenResult ResultOf(Attempt attempt, const std::filesystem::path& filePath,
                               PreferenceStoreStatus whenReady);
    static bool MoveAside(const std::filesystem::path& filePath);
    // Empty when the file is sound and loaded, else what is wrong with it.
    std::string CheckAndLoad();
    bool PassesQuickCheck(std::string& verdict) const;
    bool PrepareStatements();
    bool LoadAll();
    void LoadRow(sqlite3_stmt* select);
    Statement Prepare(const char* sql) const;

    template <typename T> T GetTyped(std::string_view key, T defaultValue) const;
    void Put(std::string_view key, Value value);

    bool WriteChanges();
    bool WriteChange(const std::string& key);
    static void BindValue(sqlite3_stmt* statement, const Value& value);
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
};

} // namespace engine
