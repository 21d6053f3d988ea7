#include "engine/store/PreferenceStore.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace engine {

namespace {

constexpr auto schemaSql = "CREATE TABLE IF NOT EXISTS prefs ("
                           "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL"
                           ") WITHOUT ROWID";

// Steps of opening, in order. The exclusive locking mode comes before the first read, so the
// write-ahead log keeps its index in memory and the lock is held from open to close.
constexpr const char* openSteps[] = {
    "PRAGMA locking_mode=EXCLUSIVE",
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=FULL",
    "BEGIN EXCLUSIVE; COMMIT", // takes the lock now rather than at the first write
    schemaSql,
};

bool IsLockError(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::string TimestampSuffix() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

std::filesystem::path UnusedAsidePath(const std::filesystem::path& filePath) {
    const std::string base = filePath.string() + ".corrupt-" + TimestampSuffix();
    std::filesystem::path candidate = base;
    std::error_code error;
    for (int copy = 2; std::filesystem::exists(candidate, error); ++copy) {
        candidate = base + "-" + std::to_string(copy);
    }
    return candidate;
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

} // namespace

// One try at opening a file: a store ready for use, or why there is none.
struct PreferenceStore::Attempt {
    enum class Outcome { Ready, Locked, ReadOnly, Unusable };
    Outcome outcome = Outcome::Unusable;
    std::unique_ptr<PreferenceStore> store;
    std::string problem;
};

void PreferenceStore::StatementDeleter::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void PreferenceStore::ConnectionCloser::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

PreferenceStore::OpenResult PreferenceStore::Open(const std::filesystem::path& dataFolder) {
    const std::filesystem::path filePath = dataFolder / FileName;
    Attempt first = TryOpen(filePath);
    if (first.outcome != Attempt::Outcome::Unusable || !Exists(filePath)) {
        return ResultOf(std::move(first), filePath, PreferenceStoreStatus::Opened);
    }
    spdlog::error("Preference store {} cannot be used ({}); moving it aside and starting fresh",
                  filePath.string(), first.problem);
    if (!MoveAside(filePath)) {
        return {PreferenceStoreStatus::Failed, nullptr};
    }
    return ResultOf(TryOpen(filePath), filePath, PreferenceStoreStatus::Recovered);
}

PreferenceStore::OpenResult PreferenceStore::ResultOf(Attempt attempt, const std::filesystem::path& filePath,
                                                      PreferenceStoreStatus whenReady) {
    switch (attempt.outcome) {
    case Attempt::Outcome::Ready:
        return {whenReady, std::move(attempt.store)};
    case Attempt::Outcome::Locked:
        spdlog::error("Preference store {} is in use by another process", filePath.string());
        return {PreferenceStoreStatus::Locked, nullptr};
    case Attempt::Outcome::ReadOnly:
        spdlog::error("Preference store {} is read-only, so nothing could be saved", filePath.string());
        return {PreferenceStoreStatus::Failed, nullptr};
    case Attempt::Outcome::Unusable:
        break;
    }
    spdlog::error("Cannot create the preference store {} ({})", filePath.string(), attempt.problem);
    return {PreferenceStoreStatus::Failed, nullptr};
}

PreferenceStore::Attempt PreferenceStore::TryOpen(const std::filesystem::path& filePath) {
    sqlite3* raw = nullptr;
    const int openCode =
        sqlite3_open_v2(filePath.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw);
    if (openCode != SQLITE_OK) {
        return {Attempt::Outcome::Unusable, nullptr, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(openCode)};
    }
    sqlite3_extended_result_codes(raw, 1);
    // A sound file the player cannot write is theirs to fix, not to be moved aside.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        return {Attempt::Outcome::ReadOnly, nullptr, {}};
    }
    for (const char* step : openSteps) {
        const int code = sqlite3_exec(raw, step, nullptr, nullptr, nullptr);
        if (IsLockError(code)) {
            return {Attempt::Outcome::Locked, nullptr, sqlite3_errmsg(raw)};
        }
        if (code != SQLITE_OK) {
            return {Attempt::Outcome::Unusable, nullptr, sqlite3_errmsg(raw)};
        }
    }
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(filePath, std::move(connection)));
    std::string problem = store->CheckAndLoad();
    if (!problem.empty()) {
        return {Attempt::Outcome::Unusable, nullptr, std::move(problem)};
    }
    return {Attempt::Outcome::Ready, std::move(store), {}};
}

bool PreferenceStore::MoveAside(const std::filesystem::path& filePath) {
    std::error_code error;
    const std::filesystem::path aside = UnusedAsidePath(filePath);
    std::filesystem::rename(filePath, aside, error);
    if (error) {
        spdlog::error("Cannot move {} aside: {}", filePath.string(), error.message());
        return false;
    }
    spdlog::error("Moved the unusable preference store to {}", aside.string());
    // A log left beside a fresh file would be replayed into it, so the companions go too.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const std::filesystem::path from = filePath.string() + companion;
        if (!Exists(from)) {
            continue;
        }
        std::filesystem::rename(from, aside.string() + companion, error);
        if (error && !std::filesystem::remove(from, error)) {
            spdlog::error("Cannot move {} aside: {}", from.string(), error.message());
            return false;
        }
    }
    return true;
}

PreferenceStore::PreferenceStore(std::filesystem::path filePath, Connection connection)
    : filePath(std::move(filePath)), connection(std::move(connection)) {}

PreferenceStore::~PreferenceStore() {
    CommitFrame();
}

std::string PreferenceStore::CheckAndLoad() {
    std::string verdict;
    if (!PassesQuickCheck(verdict)) {
        return "integrity check: " + verdict;
    }
    if (!PrepareStatements() || !LoadAll()) {
        return sqlite3_errmsg(connection.get());
    }
    return {};
}

bool PreferenceStore::PassesQuickCheck(std::string& verdict) const {
    const Statement check = Prepare("PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        verdict = sqlite3_errmsg(connection.get());
        return false;
    }
    verdict = ColumnText(check.get(), 0);
    return verdict == "ok";
}

PreferenceStore::Statement PreferenceStore::Prepare(const char* sql) const {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr);
    return Statement(statement);
}

bool PreferenceStore::PrepareStatements() {
    beginStatement = Prepare("BEGIN IMMEDIATE");
    commitStatement = Prepare("COMMIT");
    rollbackStatement = Prepare("ROLLBACK");
    upsertStatement = Prepare("INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    deleteStatement = Prepare("DELETE FROM prefs WHERE key = ?1");
    deleteAllStatement = Prepare("DELETE FROM prefs");
    return beginStatement && commitStatement && rollbackStatement && upsertStatement && deleteStatement &&
           deleteAllStatement;
}

bool PreferenceStore::LoadAll() {
    const Statement select = Prepare("SELECT key, kind, value FROM prefs");
    if (!select) {
        return false;
    }
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        LoadRow(select.get());
    }
    return code == SQLITE_DONE;
}

void PreferenceStore::LoadRow(sqlite3_stmt* select) {
    std::string key = ColumnText(select, 0);
    const sqlite3_int64 kind = sqlite3_column_int64(select, 1);
    if (kind == static_cast<int>(Kind::Int)) {
        const sqlite3_int64 number = sqlite3_column_int64(select, 2);
        if (number < std::numeric_limits<std::int32_t>::min() ||
            number > std::numeric_limits<std::int32_t>::max()) {
            spdlog::warn("Preference \"{}\" holds {}, beyond a 32-bit integer; it reads as absent", key,
                         number);
            return;
        }
        values.emplace(std::move(key), static_cast<std::int32_t>(number));
    } else if (kind == static_cast<int>(Kind::Float)) {
        values.emplace(std::move(key), static_cast<float>(sqlite3_column_double(select, 2)));
    } else if (kind == static_cast<int>(Kind::Text)) {
        values.emplace(std::move(key), ColumnText(select, 2));
    } else {
        spdlog::warn("Preference \"{}\" has unknown kind {}; it reads as absent", key, kind);
    }
}

template <typename T> T PreferenceStore::GetTyped(std::string_view key, T defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

std::int32_t PreferenceStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    return GetTyped(key, defaultValue);
}

float PreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return GetTyped(key, defaultValue);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return GetTyped(key, std::string(defaultValue));
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // SQLite stores NaN as NULL, which would fail every later commit of the frame it is in.
    if (std::isnan(value)) {
        spdlog::warn("Preference \"{}\" not set: the value is not a number", key);
        return;
    }
    Put(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

void PreferenceStore::Put(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    changedKeys.emplace(key);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values.find(key) != values.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto found = values.find(key);
    if (found == values.end()) {
        return;
    }
    values.erase(found);
    changedKeys.emplace(key);
}

void PreferenceStore::DeleteAll() {
    values.clear();
    changedKeys.clear();
    clearAllPending = true;
}

bool PreferenceStore::Save() {
    return CommitFrame();
}

bool PreferenceStore::CommitFrame() {
    if (!HasPendingChanges()) {
        return true;
    }
    const bool committed = Execute(beginStatement.get()) && WriteChanges() && Execute(commitStatement.get());
    if (!committed) {
        ReportCommitFailure();
        if (!sqlite3_get_autocommit(connection.get())) {
            Execute(rollbackStatement.get());
        }
        return false;
    }
    if (lastCommitFailed) {
        spdlog::info("Preference store {} commits again", filePath.string());
        lastCommitFailed = false;
    }
    changedKeys.clear();
    clearAllPending = false;
    return true;
}

void PreferenceStore::ReportCommitFailure() {
    // Once per run of failures: a full disk would otherwise log every frame.
    if (!lastCommitFailed) {
        spdlog::error("Preference store {} cannot commit ({}); changes stay pending", filePath.string(),
                      sqlite3_errmsg(connection.get()));
    }
    lastCommitFailed = true;
}

bool PreferenceStore::WriteChanges() {
    if (clearAllPending && !Execute(deleteAllStatement.get())) {
        return false;
    }
    for (const std::string& key : changedKeys) {
        if (!WriteChange(key)) {
            return false;
        }
    }
    return true;
}

bool PreferenceStore::WriteChange(const std::string& key) {
    const auto found = values.find(key);
    sqlite3_stmt* statement = found == values.end() ? deleteStatement.get() : upsertStatement.get();
    sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (found != values.end()) {
        BindValue(statement, found->second);
    }
    return Execute(statement);
}

void PreferenceStore::BindValue(sqlite3_stmt* statement, const Value& value) {
    sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(statement, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, *real);
    } else {
        const std::string& text = std::get<std::string>(value);
        sqlite3_bind_text64(statement, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
}

bool PreferenceStore::Execute(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE || code == SQLITE_ROW;
}

} // namespace engine
