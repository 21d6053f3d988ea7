#include "engine/store/PreferenceTable.h"

#include "engine/log/LogExcerpt.h"
#include "engine/store/SqliteStatement.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace engine {

namespace {

// The declared types a column may have for its rows to be read. A value column of any other
// type has already turned stored texts into numbers ("0.50" into 0.5), so that table is damage.
struct ColumnRule {
    const char* name;
    std::span<const char* const> readableTypes;
    const char* ownType;
};
constexpr const char* keyTypes[] = {"TEXT", ""};
constexpr const char* kindTypes[] = {"INTEGER", "NUMERIC", "TEXT", ""};
constexpr const char* valueTypes[] = {"", "TEXT"};
constexpr ColumnRule columnRules[] = {
    {"key", keyTypes, "TEXT"},
    {"kind", kindTypes, "INTEGER"},
    {"value", valueTypes, ""},
};

// A single-column unique index on the key, without which every write would add a row that
// loading ignores, and nothing would be saved again.
constexpr const char* uniqueKeySql = "SELECT list.name FROM pragma_index_list('prefs') AS list"
                                     " WHERE list.\"unique\" = 1 AND list.partial = 0"
                                     " AND (SELECT count(*) FROM pragma_index_info(list.name)) = 1"
                                     " AND (SELECT name FROM pragma_index_info(list.name)) = 'key'";

struct TableColumn {
    std::string name;
    std::string type;
    bool notNull = false;
};

int ReadColumns(sqlite3* connection, std::vector<TableColumn>& columns) {
    const SqliteStatement statement =
        PrepareStatement(connection, "SELECT name, type, \"notnull\" FROM pragma_table_info('prefs')");
    if (!statement) {
        return sqlite3_extended_errcode(connection);
    }
    int code = SQLITE_OK;
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        columns.push_back({ColumnText(statement.get(), 0), ColumnText(statement.get(), 1),
                           sqlite3_column_int(statement.get(), 2) != 0});
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// SQL type names ignore letter case.
bool SameType(const std::string& declared, const char* type) {
    return sqlite3_stricmp(declared.c_str(), type) == 0;
}

PreferenceTable::Inspection Damaged(std::string problem) {
    return {SQLITE_OK, PreferenceTable::Shape::Damaged, std::move(problem)};
}

struct Blob {
    std::string bytes;
};
// One column of a row as SQLite holds it.
using Cell = std::variant<std::int64_t, double, std::string, Blob>;

struct Row {
    std::string key;
    Cell kind;
    Cell value;
};

std::optional<Cell> CellOf(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return Cell(std::in_place_type<std::int64_t>, sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return Cell(sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return Cell(ColumnText(statement, column));
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
        return Cell(Blob{bytes ? std::string(bytes, size) : std::string()});
    }
    default:
        return std::nullopt;
    }
}

std::optional<std::int64_t> WholeNumber(const std::string& text) {
    const char* end = text.data() + text.size();
    std::int64_t number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

// SQLite writes a number into a text column with 15 significant digits, more than a float
// needs, so read back as the float it was written from it keeps every bit; a number beyond a
// float is kept as the double it reads as.
std::optional<double> RealNumber(const std::string& text) {
    const char* end = text.data() + text.size();
    float single = 0;
    if (const auto [stop, error] = std::from_chars(text.data(), end, single);
        error == std::errc{} && stop == end) {
        return std::isnan(single) ? std::nullopt : std::optional<double>(single);
    }
    double wide = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, wide);
    return error == std::errc{} && stop == end && !std::isnan(wide) ? std::optional(wide) : std::nullopt;
}

// A column declared as text turned each kind and number written into it into its digits; they
// are read back as the numbers they were. Whatever does not read as one is kept as it is.
Cell KindByContent(Cell kind) {
    if (const auto* text = std::get_if<std::string>(&kind)) {
        if (const auto number = WholeNumber(*text)) {
            return *number;
        }
    }
    return kind;
}

Cell ValueByContent(const Cell& kind, Cell value) {
    const auto* text = std::get_if<std::string>(&value);
    const auto* kindNumber = std::get_if<std::int64_t>(&kind);
    if (text == nullptr || kindNumber == nullptr) {
        return value;
    }
    if (*kindNumber == static_cast<int>(PreferenceKind::Int)) {
        if (const auto number = WholeNumber(*text)) {
            return *number;
        }
    } else if (*kindNumber == static_cast<int>(PreferenceKind::Float)) {
        if (const auto number = RealNumber(*text)) {
            return *number;
        }
    }
    return value;
}

// A row the store's own shape cannot hold is dropped with a warning that keeps what it held.
int ReadRows(sqlite3* connection, std::vector<Row>& rows) {
    // The game writes its keys as text: of two keys that read as the same text, another writer's
    // key of another type is the one dropped.
    const SqliteStatement select =
        PrepareStatement(connection, "SELECT key, kind, value FROM prefs ORDER BY typeof(key) <> 'text'");
    if (!select) {
        return sqlite3_extended_errcode(connection);
    }
    std::set<std::string, std::less<>> keys;
    int code = SQLITE_OK;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
            spdlog::warn("A preference row without a key is skipped; it held {}", DescribeColumn(row, 2));
            continue;
        }
        std::string key = ColumnText(row, 0);
        std::optional<Cell> kind = CellOf(row, 1);
        std::optional<Cell> value = CellOf(row, 2);
        if (!kind || !value) {
            spdlog::warn("Preference {} is dropped: its row holds no {}", LogQuote(key),
                         kind ? "value" : "kind");
            continue;
        }
        if (!keys.insert(key).second) {
            spdlog::warn("A second row for the preference {} is dropped; it held {}", LogQuote(key),
                         DescribeColumn(row, 2));
            continue;
        }
        Cell readKind = KindByContent(std::move(*kind));
        Cell readValue = ValueByContent(readKind, std::move(*value));
        rows.push_back({std::move(key), std::move(readKind), std::move(readValue)});
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int BindCell(sqlite3_stmt* statement, int parameter, const Cell& cell) {
    if (const auto* number = std::get_if<std::int64_t>(&cell)) {
        return sqlite3_bind_int64(statement, parameter, *number);
    }
    if (const auto* real = std::get_if<double>(&cell)) {
        return sqlite3_bind_double(statement, parameter, *real);
    }
    if (const auto* text = std::get_if<std::string>(&cell)) {
        return sqlite3_bind_text64(statement, parameter, text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
    const std::string& bytes = std::get<Blob>(cell).bytes;
    return sqlite3_bind_blob64(statement, parameter, bytes.data(), bytes.size(), SQLITE_STATIC);
}

int WriteRows(sqlite3* connection, const std::vector<Row>& rows) {
    for (const char* step : {"DROP TABLE prefs", PreferenceTable::createSql}) {
        if (const int code = sqlite3_exec(connection, step, nullptr, nullptr, nullptr); code != SQLITE_OK) {
            return sqlite3_extended_errcode(connection);
        }
    }
    const SqliteStatement insert =
        PrepareStatement(connection, "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    if (!insert) {
        return sqlite3_extended_errcode(connection);
    }
    for (const Row& row : rows) {
        int code =
            sqlite3_bind_text64(insert.get(), 1, row.key.data(), row.key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (code == SQLITE_OK) {
            code = BindCell(insert.get(), 2, row.kind);
        }
        if (code == SQLITE_OK) {
            code = BindCell(insert.get(), 3, row.value);
        }
        if (code == SQLITE_OK && (code = sqlite3_step(insert.get())) == SQLITE_DONE) {
            code = sqlite3_reset(insert.get());
        }
        if (code != SQLITE_OK) {
            return code;
        }
    }
    return SQLITE_OK;
}

} // namespace

PreferenceTable::Inspection PreferenceTable::Inspect(sqlite3* connection) {
    std::vector<TableColumn> columns;
    if (const int code = ReadColumns(connection, columns); code != SQLITE_OK) {
        return {code, Shape::Damaged, {}};
    }
    if (columns.empty()) {
        return {SQLITE_OK, Shape::Missing, {}};
    }
    for (const TableColumn& column : columns) {
        if (std::ranges::none_of(columnRules,
                                 [&](const ColumnRule& rule) { return column.name == rule.name; })) {
            return Damaged("the prefs table has a column " + LogExcerpt(column.name) +
                           " the store does not know");
        }
    }
    bool own = true;
    for (const ColumnRule& rule : columnRules) {
        const auto column =
            std::ranges::find_if(columns, [&](const TableColumn& found) { return found.name == rule.name; });
        if (column == columns.end()) {
            return Damaged(std::string("the prefs table has no column ") + rule.name);
        }
        if (std::ranges::none_of(rule.readableTypes,
                                 [&](const char* type) { return SameType(column->type, type); })) {
            return Damaged(std::string("the prefs table declares its ") + rule.name + " column " +
                           LogExcerpt(column->type));
        }
        own = own && SameType(column->type, rule.ownType) && column->notNull;
    }
    std::vector<std::string> keyIndexes;
    if (const int code = QueryColumn(connection, uniqueKeySql, keyIndexes); code != SQLITE_OK) {
        return {code, Shape::Damaged, {}};
    }
    if (keyIndexes.empty()) {
        return Damaged("the key column of the prefs table is not unique");
    }
    return {SQLITE_OK, own ? Shape::Own : Shape::Readable, {}};
}

int PreferenceTable::Rebuild(sqlite3* connection) {
    std::vector<Row> rows;
    if (const int code = ReadRows(connection, rows); code != SQLITE_OK) {
        return code;
    }
    return WriteRows(connection, rows);
}

} // namespace engine
