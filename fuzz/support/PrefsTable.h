#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A preference table described as text, for the harness that makes such tables and the tool
// that writes the game's own as seeds. The first line declares the columns as SQL does between
// the parentheses of CREATE TABLE, and what follows them ("key TEXT PRIMARY KEY, kind INTEGER,
// value) WITHOUT ROWID"); each further line is a row of tab-separated cells:
//   i:<integer>  f:<number>  t:<text>  h:<text in hex>  x:<blob in hex>  null
// The declaration may only use words of a fixed list, so the table is made of the harness's own
// SQL words whatever the input holds.
class PrefsTable final {
public:
    struct Cell {
        enum class Kind { Integer, Real, Text, Blob, Null };
        Kind kind = Kind::Null;
        long long integer = 0;
        double real = 0;
        std::string bytes;
    };

    // None when the declaration uses a word off the list.
    static std::optional<PrefsTable> Parse(std::string_view text);
    // Makes the file with the table and its rows; rows the table refuses are left out. False
    // when SQLite refuses the declaration.
    bool Write(const std::filesystem::path& file) const;
    // The table of an existing file (its declaration as SQLite keeps it) in the same form.
    static std::optional<std::string> Describe(const std::filesystem::path& file);

private:
    static bool IsAllowed(std::string_view declaration);
    static Cell ParseCell(std::string_view cell);

    std::string declaration;
    std::vector<std::vector<Cell>> rows;
};

} // namespace fuzz
