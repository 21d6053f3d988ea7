#include "engine/store/PreferenceStore.h"

#include "engine/log/LogExcerpt.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iterator>
#include <limits>
#include <random>
#include <span>
#include <system_error>
#include <thread>

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace engine {

namespace {

// The steps of opening, after the file is known to be sound: a damaged file is moved aside as
// it was found. The exclusive locking mode comes before the first read, so the write-ahead log
// keeps its index in memory and the lock is held from open to close.
constexpr const char* lockingStep = "PRAGMA locking_mode=EXCLUSIVE";
constexpr const char* setUpSteps[] = {
    "PRAGMA journal_mode=WAL",
    "PRAGMA synchronous=FULL",
    "BEGIN EXCLUSIVE; COMMIT", // takes the lock now rather than at the first write
    PreferenceTable::createSql,
};

// How long an open keeps trying while the store is locked. A copy of the game that holds the
// store holds it to the end, so this only decides between two copies opening at once.
constexpr auto lockWait = std::chrono::seconds(1);

constexpr const char* kindNames[] = {"an integer", "a number", "text"};

bool IsLockError(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Why a store that is not damaged could not be opened, in the player's words.
std::string ReasonOf(int code, sqlite3* connection) {
    const int primary = code & 0xff;
    if (primary == SQLITE_FULL) {
        return "the disk is full";
    }
    // A log that cannot be written makes SQLite open the store read-only and fail on a lock.
    if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
        (connection != nullptr && sqlite3_db_readonly(connection, "main") == 1)) {
        return "cannot write beside the saved game";
    }
    if (primary == SQLITE_IOERR) {
        return "the disk could not be read or written";
    }
    if (primary == SQLITE_NOMEM) {
        return "out of memory";
    }
    return sqlite3_errstr(code);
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

bool IsRegularFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::string Shown(std::int32_t value) {
    return std::to_string(value);
}
std::string Shown(float value) {
    return fmt::format("{}", value);
}
std::string Shown(const std::string& value) {
    return LogQuote(value);
}

} // namespace

// One try at opening a file: a store ready for use, or why there is none.
struct PreferenceStore::Attempt {
    enum class Outcome { Ready, Locked, ReadOnly, Damaged, Failed };
    Outcome outcome = Outcome::Failed;
    std::unique_ptr<PreferenceStore> store;
    std::string problem;
};

void PreferenceStore::ConnectionCloser::operator()(sqlite3* connection) const {
    sqlite3_close_v2(connection);
}

PreferenceStore::OpenResult PreferenceStore::Open(const std::filesystem::path& dataFolder) {
    const std::filesystem::path filePath = dataFolder / FileName;
    Attempt first = TryOpenWaiting(filePath);
    // Only damage moves a store aside: a store that cannot be written now is still the saved game.
    if (first.outcome != Attempt::Outcome::Damaged) {
        return ResultOf(std::move(first), filePath, PreferenceStoreStatus::Opened);
    }
    spdlog::error("Preference store {} is damaged ({}); moving it aside and starting fresh",
                  filePath.string(), first.problem);
    if (!MoveAside(filePath)) {
        return {PreferenceStoreStatus::Failed, nullptr};
    }
    return ResultOf(TryOpenWaiting(filePath), filePath, PreferenceStoreStatus::Recovered);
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
    case Attempt::Outcome::Damaged:
    case Attempt::Outcome::Failed:
        break;
    }
    spdlog::error("The saved game {} cannot be opened: {}; it is left as it was", filePath.string(),
                  attempt.problem);
    return {PreferenceStoreStatus::Failed, nullptr};
}

// A busy timeout alone would not do: in exclusive locking mode a connection keeps the shared
// lock it has taken while it waits for more, so two copies opening at once would wait on each
// other and both give up. Closing and trying again after a random pause lets one through.
PreferenceStore::Attempt PreferenceStore::TryOpenWaiting(const std::filesystem::path& filePath) {
    const auto deadline = std::chrono::steady_clock::now() + lockWait;
    std::minstd_rand jitter(std::random_device{}());
    std::uniform_int_distribution<int> pauseMilliseconds(2, 20);
    for (;;) {
        Attempt attempt = TryOpen(filePath);
        if (attempt.outcome != Attempt::Outcome::Locked || std::chrono::steady_clock::now() >= deadline) {
            return attempt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds(jitter)));
    }
}

PreferenceStore::Attempt PreferenceStore::TryOpen(const std::filesystem::path& filePath) {
    // SQLite cannot open a folder and would report it as a file it cannot open, not as damage.
    if (Exists(filePath) && !IsRegularFile(filePath)) {
        return {Attempt::Outcome::Damaged, nullptr, "it is not a file"};
    }
    sqlite3* raw = nullptr;
    const int openCode =
        sqlite3_open_v2(filePath.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection connection(raw);
    if (openCode != SQLITE_OK) {
        return FailureOf(raw ? sqlite3_extended_errcode(raw) : openCode, raw);
    }
    sqlite3_extended_result_codes(raw, 1);
    // A sound file the player cannot write is theirs to fix, not to be moved aside.
    if (sqlite3_db_readonly(raw, "main") == 1) {
        return {Attempt::Outcome::ReadOnly, nullptr, {}};
    }
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(filePath, std::move(connection)));
    Attempt attempt = store->Run({&lockingStep, 1});
    PreferenceTable::Shape shape = PreferenceTable::Shape::Missing;
    if (attempt.outcome == Attempt::Outcome::Ready) {
        attempt = store->Check(shape);
    }
    // A header asking for a later write format makes the file read-only, known once it is read:
    // every save would fail, so the game must not play on it.
    if (attempt.outcome == Attempt::Outcome::Ready &&
        sqlite3_db_readonly(store->connection.get(), "main") == 1) {
        attempt = {Attempt::Outcome::Failed, nullptr, "its file format is newer than this game writes"};
    }
    if (attempt.outcome == Attempt::Outcome::Ready) {
        attempt = store->Run(setUpSteps);
    }
    if (attempt.outcome == Attempt::Outcome::Ready && shape == PreferenceTable::Shape::Readable) {
        attempt = store->RebuildTable();
    }
    if (attempt.outcome == Attempt::Outcome::Ready) {
        attempt = store->Load();
    }
    if (attempt.outcome == Attempt::Outcome::Ready) {
        attempt.store = std::move(store);
    }
    return attempt;
}

PreferenceStore::Attempt PreferenceStore::Run(std::span<const char* const> steps) {
    for (const char* step : steps) {
        if (const int code = sqlite3_exec(connection.get(), step, nullptr, nullptr, nullptr);
            code != SQLITE_OK) {
            return FailureOf(code, connection.get());
        }
    }
    return {Attempt::Outcome::Ready, nullptr, {}};
}

PreferenceStore::Attempt PreferenceStore::FailureOf(int code, sqlite3* connection) {
    const std::string message = connection != nullptr ? sqlite3_errmsg(connection) : sqlite3_errstr(code);
    if (IsLockError(code)) {
        return {Attempt::Outcome::Locked, nullptr, message};
    }
    if (IsDamage(code)) {
        return {Attempt::Outcome::Damaged, nullptr, message};
    }
    return {Attempt::Outcome::Failed, nullptr, ReasonOf(code, connection) + " (" + message + ")"};
}

bool PreferenceStore::MoveAside(const std::filesystem::path& filePath) {
    std::error_code error;
    const std::filesystem::path aside = UnusedAsidePath(filePath);
    std::filesystem::rename(filePath, aside, error);
    if (error) {
        spdlog::error("Cannot move {} aside: {}", filePath.string(), error.message());
        return false;
    }
    spdlog::error("Moved the damaged preference store to {}", aside.string());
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

PreferenceStore::Attempt PreferenceStore::Check(PreferenceTable::Shape& shape) {
    if (Attempt integrity = CheckIntegrity(); integrity.outcome != Attempt::Outcome::Ready) {
        return integrity;
    }
    return CheckShape(shape);
}

// One transaction, so a kill or a full disk midway leaves the table as it was found.
PreferenceStore::Attempt PreferenceStore::RebuildTable() {
    int code = sqlite3_exec(connection.get(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) {
        code = PreferenceTable::Rebuild(connection.get());
    }
    if (code == SQLITE_OK) {
        code = sqlite3_exec(connection.get(), "COMMIT", nullptr, nullptr, nullptr);
    }
    if (code != SQLITE_OK) {
        // Taken before the rollback, which would replace SQLite's message.
        Attempt failure = FailureOf(code, connection.get());
        if (!sqlite3_get_autocommit(connection.get())) {
            sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        }
        return failure;
    }
    spdlog::info("Preference store {}: its table had columns of other types; every row was read and "
                 "rewritten in the store's own shape",
                 filePath.string());
    return {Attempt::Outcome::Ready, nullptr, {}};
}

PreferenceStore::Attempt PreferenceStore::Load() {
    if (const int code = PrepareStatements(); code != SQLITE_OK) {
        return FailureOf(code, connection.get());
    }
    if (const int code = LoadAll(); code != SQLITE_OK) {
        return FailureOf(code, connection.get());
    }
    return {Attempt::Outcome::Ready, nullptr, {}};
}

// The full check, not the quick one: a tree whose rows are out of key order passes the quick
// check and reads, but its writes then fail, and the game would play on without saving.
PreferenceStore::Attempt PreferenceStore::CheckIntegrity() const {
    std::vector<std::string> verdict;
    if (const int code = QueryColumn(connection.get(), "PRAGMA integrity_check(1)", verdict);
        code != SQLITE_OK) {
        return FailureOf(code, connection.get());
    }
    if (verdict.size() != 1 || verdict.front() != "ok") {
        std::string found = verdict.empty() ? std::string("no verdict") : verdict.front();
        std::replace(found.begin(), found.end(), '\n', ' '); // the log keeps to one line
        return {Attempt::Outcome::Damaged, nullptr, "integrity check: " + found};
    }
    return {Attempt::Outcome::Ready, nullptr, {}};
}

PreferenceStore::Attempt PreferenceStore::CheckShape(PreferenceTable::Shape& shape) const {
    const PreferenceTable::Inspection inspection = PreferenceTable::Inspect(connection.get());
    if (inspection.code != SQLITE_OK) {
        return FailureOf(inspection.code, connection.get());
    }
    if (inspection.shape == PreferenceTable::Shape::Damaged) {
        return {Attempt::Outcome::Damaged, nullptr, inspection.problem};
    }
    shape = inspection.shape;
    return {Attempt::Outcome::Ready, nullptr, {}};
}

PreferenceStore::Statement PreferenceStore::Prepare(const char* sql) const {
    return PrepareStatement(connection.get(), sql);
}

// Stops at the first failure, so SQLite's message is still the one that explains it.
int PreferenceStore::PrepareStatements() {
    const std::pair<Statement*, const char*> statements[] = {
        {&beginStatement, "BEGIN IMMEDIATE"},
        {&commitStatement, "COMMIT"},
        {&rollbackStatement, "ROLLBACK"},
        {&upsertStatement, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)"},
        {&deleteStatement, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAllStatement, "DELETE FROM prefs"},
    };
    for (const auto& [statement, sql] : statements) {
        *statement = Prepare(sql);
        if (!*statement) {
            return sqlite3_extended_errcode(connection.get());
        }
    }
    return SQLITE_OK;
}

int PreferenceStore::LoadAll() {
    const Statement select = Prepare("SELECT key, kind, value FROM prefs");
    if (!select) {
        return sqlite3_extended_errcode(connection.get());
    }
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::string key = ColumnText(select.get(), 0);
        Value value = ValueOfRow(select.get(), key);
        values.emplace(std::move(key), std::move(value));
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// A value that does not fit its kind was not written by this store; it is reported here, once.
PreferenceStore::Value PreferenceStore::ValueOfRow(sqlite3_stmt* select, std::string_view key) {
    const int storedType = sqlite3_column_type(select, 2);
    const sqlite3_int64 kind =
        sqlite3_column_type(select, 1) == SQLITE_INTEGER ? sqlite3_column_int64(select, 1) : -1;
    if (kind == static_cast<int>(Kind::Int) && storedType == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(select, 2);
        if (number >= std::numeric_limits<std::int32_t>::min() &&
            number <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(number);
        }
    } else if (kind == static_cast<int>(Kind::Float) && storedType == SQLITE_FLOAT) {
        const double number = sqlite3_column_double(select, 2);
        if (!std::isfinite(number) || std::fabs(number) <= std::numeric_limits<float>::max()) {
            return static_cast<float>(number);
        }
    } else if (kind == static_cast<int>(Kind::Text) && storedType == SQLITE_TEXT) {
        return ColumnText(select, 2);
    }
    if (kind < static_cast<int>(Kind::Int) || kind > static_cast<int>(Kind::Text)) {
        spdlog::warn(
            "Preference {} has the unknown kind {}; it reads as the default until the game writes it",
            LogQuote(key), DescribeColumn(select, 1));
    } else {
        spdlog::warn(
            "Preference {} holds {} where {} belongs; it reads as the default until the game writes it",
            LogQuote(key), DescribeColumn(select, 2), kindNames[kind]);
    }
    return Unreadable{};
}

template <typename T> T PreferenceStore::GetTyped(std::string_view key, T defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) {
        return defaultValue;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    // An unreadable row was reported as it loaded.
    const std::size_t held = found->second.index();
    if (held < std::size(kindNames) && reportedKeys.emplace(key).second) {
        // Not constexpr: clang 14 cannot build a variant holding a string at compile time.
        const std::size_t wanted = Value(std::in_place_type<T>).index();
        spdlog::warn("Preference {} holds {}, not {}; it reads as the default {}", LogQuote(key),
                     kindNames[held], kindNames[wanted], Shown(defaultValue));
    }
    return defaultValue;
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

std::optional<std::string> PreferenceStore::TextOf(std::string_view key) const {
    const auto found = values.find(key);
    if (found == values.end() || std::holds_alternative<Unreadable>(found->second)) {
        return std::nullopt;
    }
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, Unreadable>) {
                return {};
            } else {
                return fmt::format("{}", value);
            }
        },
        found->second);
}

void PreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    Put(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

bool PreferenceStore::Fits(std::string_view key, const Value& value) {
    // SQLite stores NaN as NULL, which would fail every later commit of the frame it is in.
    if (const auto* real = std::get_if<float>(&value); real && std::isnan(*real)) {
        spdlog::warn("Preference {} not set: the value is not a number", LogQuote(key));
        return false;
    }
    if (key.size() > MaxTextBytes) {
        spdlog::warn("Preference {} not set: the key is {} bytes, more than the {} a stored text may hold",
                     LogQuote(key), key.size(), MaxTextBytes);
        return false;
    }
    if (const auto* text = std::get_if<std::string>(&value); text && text->size() > MaxTextBytes) {
        spdlog::warn("Preference {} not set: the text is {} bytes, more than the {} a stored text may hold",
                     LogQuote(key), text->size(), MaxTextBytes);
        return false;
    }
    return true;
}

void PreferenceStore::Put(std::string_view key, Value value) {
    if (!Fits(key, value)) {
        return;
    }
    const auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else if (found->second != value) {
        found->second = std::move(value);
    } else {
        return;
    }
    changedKeys.emplace(key);
    if (const auto reported = reportedKeys.find(key); reported != reportedKeys.end()) {
        reportedKeys.erase(reported);
    }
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
    if (const auto reported = reportedKeys.find(key); reported != reportedKeys.end()) {
        reportedKeys.erase(reported);
    }
}

void PreferenceStore::DeleteAll() {
    values.clear();
    changedKeys.clear();
    reportedKeys.clear();
    clearAllPending = true;
    ForgetCompanions();
}

void PreferenceStore::ForgetCompanions() {
    // Kept, not destroyed: a caller may still hold a reference to one.
    retiredCompanions.insert(retiredCompanions.end(), std::make_move_iterator(companions.begin()),
                             std::make_move_iterator(companions.end()));
    companions.clear();
}

bool PreferenceStore::IsCommitted(std::string_view key) const {
    return !clearAllPending && !changedKeys.contains(key);
}

bool PreferenceStore::Save() {
    return CommitFrame();
}

bool PreferenceStore::CommitFrame() {
    if (!HasPendingChanges()) {
        return true;
    }
    commitProblem.clear();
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
                      commitProblem.empty() ? sqlite3_errmsg(connection.get()) : commitProblem);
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
    const bool deleting = found == values.end();
    sqlite3_stmt* statement = deleting ? deleteStatement.get() : upsertStatement.get();
    // A bind that fails leaves its parameter NULL, and a delete of a NULL key deletes nothing.
    int code = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (code == SQLITE_OK && !deleting) {
        code = BindValue(statement, found->second);
    }
    if (code != SQLITE_OK) {
        commitProblem = "preference " + LogQuote(key) + ": " + sqlite3_errstr(code);
        sqlite3_clear_bindings(statement);
        return false;
    }
    return Execute(statement);
}

int PreferenceStore::BindValue(sqlite3_stmt* statement, const Value& value) {
    const int kindCode = sqlite3_bind_int(statement, 2, static_cast<int>(value.index()));
    if (kindCode != SQLITE_OK) {
        return kindCode;
    }
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        return sqlite3_bind_int(statement, 3, *number);
    }
    if (const auto* real = std::get_if<float>(&value)) {
        return sqlite3_bind_double(statement, 3, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, 3, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return SQLITE_MISUSE; // an unreadable row is never written back
}

bool PreferenceStore::Execute(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code == SQLITE_DONE || code == SQLITE_ROW;
}

} // namespace engine
