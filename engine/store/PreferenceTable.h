#pragma once

#include <string>

struct sqlite3;

namespace engine {

// What a row of the prefs table holds, as its kind column stores it.
enum class PreferenceKind : int { Int = 0, Float = 1, Text = 2 };

// The prefs table of a store file: which shapes of it the store can use, and the rebuild in the
// store's own shape of one whose columns another writer declared with other types. Such a table
// would turn every value written into text, which the store then could not read back.
class PreferenceTable final {
public:
    // The store's own shape: a unique key, and a value column without a type, so every value
    // keeps the type it was written with.
    static constexpr const char* createSql = "CREATE TABLE IF NOT EXISTS prefs ("
                                             "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                             "value NOT NULL) WITHOUT ROWID";

    enum class Shape {
        Missing,  // no table yet: a new store
        Own,      // the store's own columns: used as it is
        Readable, // other column types the rows can be read from: to be rebuilt before use
        Damaged,  // any other shape: not a store of this game
    };
    struct Inspection {
        int code = 0; // SQLITE_OK, or the code the inspection failed with
        Shape shape = Shape::Damaged;
        std::string problem; // why a damaged table is damaged
    };

    static Inspection Inspect(sqlite3* connection);

    // Reads each row by its content and writes it back in the store's own shape. Runs inside the
    // caller's transaction, so a failure leaves the table as it was once that is rolled back.
    // SQLITE_OK, or the code it failed with.
    static int Rebuild(sqlite3* connection);
};

} // namespace engine
