#pragma once

#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteStatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
};
// A prepared statement, finalized when it goes; null when the SQL could not be prepared.
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

SqliteStatement PrepareStatement(sqlite3* connection, const char* sql);

// The first column of every row of a query, as text; SQLITE_OK, or the code it failed with.
int QueryColumn(sqlite3* connection, const char* sql, std::vector<std::string>& texts);

// A column of the current row as text, zero bytes included; empty for NULL.
std::string ColumnText(sqlite3_stmt* statement, int column);

// What a column of the current row holds, for a log line ("the integer 5", "the text ...").
std::string DescribeColumn(sqlite3_stmt* statement, int column);

} // namespace engine
