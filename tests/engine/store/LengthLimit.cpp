#include "LengthLimit.h"

#include <sqlite3.h>

namespace engine::testing {

namespace {

int limitBytes = 0;

int LimitConnection(sqlite3* connection, char**, const sqlite3_api_routines*) {
    sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, limitBytes);
    return SQLITE_OK;
}

// SQLite takes every extension entry point as a plain function pointer.
void (*const entryPoint)() = reinterpret_cast<void (*)()>(&LimitConnection);

} // namespace

LengthLimit::LengthLimit(int bytes) {
    limitBytes = bytes;
    sqlite3_auto_extension(entryPoint);
}

LengthLimit::~LengthLimit() {
    sqlite3_cancel_auto_extension(entryPoint);
}

} // namespace engine::testing
