/*
 * Turns a small text form into a SQLite file with a prefs table, and such a file back into text.
 * The first line is the table's declaration and each later non-empty line is a row, its cells
 * parted by tabs and marked with a one-letter tag. Parse checks the declaration against a word
 * list, because Write pastes it into SQL; cells need no such check, as they are only bound as
 * parameters. Describe goes the other way, with DescribeCell writing the tags that ParseCell
 * reads.
 */
#include "fuzz/support/PrefsTable.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <memory>
#include <sqlite3.h>

namespace fuzz {

namespace {

// Ends at the open bracket: the declaration brings the columns, the closing bracket and any table
// options, as in "key TEXT, value ANY) STRICT".
constexpr std::string_view createPrefix = "CREATE TABLE prefs (";

// The words a declaration may use: the columns the store knows and one it does not, and the
// types, constraints and table options SQLite takes without a value.
constexpr std::array<std::string_view, 24> allowedWords{
    "key",     "kind",   "value", "note",    "TEXT",   "INTEGER", "INT",   "REAL",
    "NUMERIC", "BLOB",   "ANY",   "PRIMARY", "UNIQUE", "NOT",     "NULL",  "COLLATE",
    "NOCASE",  "BINARY", "RTRIM", "ASC",     "DESC",   "WITHOUT", "ROWID", "STRICT"};

// Ignores case as SQL does, so the entry "key" also admits the KEY of PRIMARY KEY.
bool SameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

// Two digits make one byte: "4a09" gives the bytes 4a and 09, an empty text gives no bytes, and an
// odd length gives none at all.
std::optional<std::string> FromHex(std::string_view hex) {
    if (hex.size() % 2 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        unsigned value = 0;
        const auto [end, error] = std::from_chars(hex.data() + i, hex.data() + i + 2, value, 16);
        // from_chars succeeds on a valid start, so "4g" would pass as 4 without the check that
        // both digits were used.
        if (error != std::errc() || end != hex.data() + i + 2) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<char>(value));
    }
    return bytes;
}

std::string ToHex(std::string_view bytes) {
    constexpr char digits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : bytes) {
        // A char may be negative, and would then index outside the digits.
        const auto byte = static_cast<unsigned char>(c);
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 15]);
    }
    return hex;
}

struct DatabaseCloser {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
};
struct StatementFinaliser {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinaliser>;

Database Open(const std::filesystem::path& file, int flags) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, so it is owned before the code
    // is looked at and gets closed either way.
    Database database(raw);
    return code == SQLITE_OK ? std::move(database) : nullptr;
}

Statement Prepare(sqlite3* database, const std::string& sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(database, sql.c_str(), -1, &raw, nullptr);
    // The pointer stays null when the SQL does not compile, so callers test the statement and not
    // a code.
    return Statement(raw);
}

// SQLite gives a null pointer for an empty blob, which becomes an empty string here.
std::string Bytes(const void* data, int size) {
    return data != nullptr ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size))
                           : std::string();
}

std::string DescribeCell(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
        return "i:" + std::to_string(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT: {
        // to_chars writes the shortest text that reads back as the same double, at most 24
        // characters, and no terminator, so the string ends at written.ptr.
        std::array<char, 32> text{};
        const auto written =
            std::to_chars(text.data(), text.data() + text.size(), sqlite3_column_double(row, column));
        return "f:" + std::string(text.data(), written.ptr);
    }
    case SQLITE_TEXT: {
        const std::string text = Bytes(sqlite3_column_text(row, column), sqlite3_column_bytes(row, column));
        // A tab or newline inside a text would split the cell or the row, so such a text goes out
        // as hex: a, tab, b becomes "h:610962". The tag on plain text keeps the word null, written
        // "t:null", apart from a real null.
        const bool plain = text.find_first_of("\t\n") == text.npos;
        return plain ? "t:" + text : "h:" + ToHex(text);
    }
    case SQLITE_BLOB:
        return "x:" + ToHex(Bytes(sqlite3_column_blob(row, column), sqlite3_column_bytes(row, column)));
    default:
        return "null";
    }
}

int Bind(sqlite3_stmt* insert, int parameter, const PrefsTable::Cell& cell) {
    using Kind = PrefsTable::Cell::Kind;
    switch (cell.kind) {
    case Kind::Integer:
        return sqlite3_bind_int64(insert, parameter, cell.integer);
    case Kind::Real:
        return sqlite3_bind_double(insert, parameter, cell.real);
    case Kind::Text:
        // The length is passed, so zero bytes inside a text are kept, and SQLITE_TRANSIENT has
        // SQLite take its own copy of the bytes.
        return sqlite3_bind_text64(insert, parameter, cell.bytes.data(), cell.bytes.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    case Kind::Blob:
        return sqlite3_bind_blob64(insert, parameter, cell.bytes.data(), cell.bytes.size(), SQLITE_TRANSIENT);
    case Kind::Null:
        break;
    }
    return sqlite3_bind_null(insert, parameter);
}

// Gives at least one part, even for an empty text, and keeps empty parts between separators. The
// parts are views into the given text and live no longer than it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == text.npos ? text.npos : end - start));
        if (end == text.npos) {
            return parts;
        }
        start = end + 1;
    }
}

} // namespace

// Checks words, not grammar: an empty declaration or unbalanced brackets pass here and fail in
// Write, where SQLite refuses the statement.
bool PrefsTable::IsAllowed(std::string_view declaration) {
    for (std::size_t i = 0; i < declaration.size();) {
        const char c = declaration[i];
        if (c == ' ' || c == ',' || c == '(' || c == ')') {
            ++i;
            continue;
        }
        const std::size_t end =
            std::find_if(declaration.begin() + static_cast<std::ptrdiff_t>(i), declaration.end(),
                         [](char d) { return std::isalpha(static_cast<unsigned char>(d)) == 0; }) -
            declaration.begin();
        const std::string_view word = declaration.substr(i, end - i);
        // A digit, quote or semicolon starts a word of no length and is refused. So "key TEXT)"
        // passes, while "key TEXT DEFAULT 1)" stops at DEFAULT.
        if (word.empty() ||
            std::none_of(allowedWords.begin(), allowedWords.end(),
                         [word](std::string_view allowed) { return SameWord(word, allowed); })) {
            return false;
        }
        i = end;
    }
    return true;
}

// Takes any cell: one that does not fit its tag becomes text instead of failing the input.
PrefsTable::Cell PrefsTable::ParseCell(std::string_view cell) {
    Cell parsed;
    const std::string_view body = cell.size() >= 2 && cell[1] == ':' ? cell.substr(2) : cell;
    const char tag = cell.size() >= 2 && cell[1] == ':' ? cell[0] : 't';
    if (cell == "null") {
        return parsed;
    }
    if (tag == 'i' &&
        std::from_chars(body.data(), body.data() + body.size(), parsed.integer).ec == std::errc()) {
        parsed.kind = Cell::Kind::Integer;
    } else if (tag == 'f' &&
               std::from_chars(body.data(), body.data() + body.size(), parsed.real).ec == std::errc()) {
        parsed.kind = Cell::Kind::Real;
    } else if ((tag == 'h' || tag == 'x') && FromHex(body)) {
        parsed.kind = tag == 'h' ? Cell::Kind::Text : Cell::Kind::Blob;
        parsed.bytes = *FromHex(body);
    } else {
        parsed.kind = Cell::Kind::Text;
        // An untagged cell or a "t:" body is taken as it is; with another tag the whole cell is
        // kept, so "i:abc" becomes the text "i:abc", and so does a number too large for its type.
        parsed.bytes = std::string(tag == 't' ? body : cell);
    }
    return parsed;
}

std::optional<PrefsTable> PrefsTable::Parse(std::string_view text) {
    const std::vector<std::string_view> lines = Split(text, '\n');
    if (!IsAllowed(lines.front())) {
        return std::nullopt;
    }
    PrefsTable table;
    table.declaration = lines.front();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // The newline that ends the last row leaves an empty part after it, which is no row. A row
        // with one empty text is "t:" and still counts.
        if (lines[i].empty()) {
            continue;
        }
        std::vector<Cell> row;
        for (const std::string_view cell : Split(lines[i], '\t')) {
            row.push_back(ParseCell(cell));
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

bool PrefsTable::Write(const std::filesystem::path& file) const {
    const Database database = Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // Fails when the file already has a prefs table, so callers give a fresh path.
    if (!database || sqlite3_exec(database.get(), (std::string(createPrefix) + declaration).c_str(), nullptr,
                                  nullptr, nullptr) != SQLITE_OK) {
        return false;
    }
    // SQLite is asked for the column count, since the declaration is never parsed into columns and
    // the insert must name exactly as many values.
    const Statement columns = Prepare(database.get(), "SELECT count(*) FROM pragma_table_info('prefs')");
    if (!columns || sqlite3_step(columns.get()) != SQLITE_ROW) {
        return false;
    }
    const int count = sqlite3_column_int(columns.get(), 0);
    std::string insert = "INSERT INTO prefs VALUES (";
    for (int i = 1; i <= count; ++i) {
        // Three columns give "?1, ?2, ?3".
        insert += (i > 1 ? ", ?" : "?") + std::to_string(i);
    }
    const Statement statement = Prepare(database.get(), insert + ")");
    if (!statement) {
        return false;
    }
    // One transaction for all rows spares a commit to disk for each.
    sqlite3_exec(database.get(), "BEGIN", nullptr, nullptr, nullptr);
    for (const std::vector<Cell>& row : rows) {
        for (int i = 0; i < count; ++i) {
            const auto index = static_cast<std::size_t>(i);
            // Rows need not match the table: missing cells are bound as a default Cell, and cells
            // past the last column are dropped.
            Bind(statement.get(), i + 1, index < row.size() ? row[index] : Cell{});
        }
        // The result is not looked at: a row that breaks a constraint, such as a repeated UNIQUE
        // key, is left out and the rest still go in. The reset must come before the next row is
        // bound.
        sqlite3_step(statement.get());
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
    }
    sqlite3_exec(database.get(), "COMMIT", nullptr, nullptr, nullptr);
    return true;
}

std::optional<std::string> PrefsTable::Describe(const std::filesystem::path& file) {
    const Database database = Open(file, SQLITE_OPEN_READONLY);
    if (!database) {
        return std::nullopt;
    }
    const Statement schema = Prepare(database.get(), "SELECT sql FROM sqlite_master WHERE name = 'prefs'");
    if (!schema || sqlite3_step(schema.get()) != SQLITE_ROW) {
        return std::nullopt;
    }
    const std::string sql =
        Bytes(sqlite3_column_text(schema.get(), 0), sqlite3_column_bytes(schema.get(), 0));
    // The first bracket ends the table's name, so "CREATE TABLE prefs (key TEXT)" gives "key
    // TEXT)", which is what Write appends to its prefix.
    const std::size_t open = sql.find('(');
    if (open == sql.npos) {
        return std::nullopt;
    }
    std::string text = sql.substr(open + 1) + "\n";
    const Statement rows = Prepare(database.get(), "SELECT * FROM prefs");
    // When the rows cannot be selected, the declaration alone is returned.
    while (rows && sqlite3_step(rows.get()) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(rows.get()); ++i) {
            text += (i > 0 ? "\t" : "") + DescribeCell(rows.get(), i);
        }
        text += "\n";
    }
    return text;
}

} // namespace fuzz
