/*
 * Wraps the SQLite calls for preparing a statement, running a query and reading its columns.
 * PrepareStatement hands out an owning pointer, QueryColumn steps such a statement to its end, and
 * the two column readers work on whichever row the statement currently stands on.
 */
#include "engine/store/SqliteStatement.h"

#include "engine/log/LogExcerpt.h"

#include <spdlog/fmt/fmt.h>
#include <sqlite3.h>

namespace engine {

void SqliteStatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement PrepareStatement(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    // The -1 makes SQLite read up to the terminating zero. On an error it leaves the statement
    // null, and the reason stays on the connection until another call replaces it.
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    return SqliteStatement(statement);
}

int QueryColumn(sqlite3* connection, const char* sql, std::vector<std::string>& texts) {
    const SqliteStatement statement = PrepareStatement(connection, sql);
    if (!statement) {
        return sqlite3_extended_errcode(connection);
    }
    int code = SQLITE_OK;
    // Rows are appended to what `texts` already holds, and those read before a failure stay in it,
    // so a caller has to check the code before using them.
    while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
        texts.push_back(ColumnText(statement.get(), 0));
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before the size: this call may convert the value, and the byte count
    // then belongs to the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

std::string DescribeColumn(sqlite3_stmt* statement, int column) {
    // The type is asked for first because reading a column as text may convert it, after which
    // SQLite no longer defines its type.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return "the integer " + std::to_string(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return fmt::format("the number {}", sqlite3_column_double(statement, column));
    case SQLITE_TEXT:
        return "the text " + LogQuote(ColumnText(statement, column));
    case SQLITE_BLOB:
        return "a blob of " + std::to_string(sqlite3_column_bytes(statement, column)) + " bytes";
    default:
        return "nothing";
    }
}

} // namespace engine
