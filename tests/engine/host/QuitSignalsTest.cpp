#include "engine/host/QuitSignals.h"
#include "engine/store/PreferenceStore.h"
#include "support/RunningProgram.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

using engine::testing::RunningProgram;
using engine::testing::TempFolder;

namespace {

struct QuitCase {
    const char* name;
    std::vector<std::string> arguments; // besides the data folder and the log level
    int signal;
    const char* running; // the log line that says the game is playing
    int status;
    const char* stopped; // what the log says at the end
};

void PrintTo(const QuitCase& quit, std::ostream* out) {
    *out << quit.name;
}

// A script far longer than any test waits, even headless, where it runs back to back.
constexpr const char* longScript = "wait 100000\nexpect-store none x\n";

int CountPrefs(const std::filesystem::path& store, bool& intact) {
    sqlite3* db = nullptr;
    int rows = -1;
    intact = sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    for (const char* query : {"PRAGMA integrity_check", "SELECT count(*) FROM prefs"}) {
        sqlite3_stmt* statement = nullptr;
        const bool row = intact && sqlite3_prepare_v2(db, query, -1, &statement, nullptr) == SQLITE_OK &&
                         sqlite3_step(statement) == SQLITE_ROW;
        if (row && std::string_view(query).starts_with("PRAGMA")) {
            intact = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))) == "ok";
        } else if (row) {
            rows = sqlite3_column_int(statement, 0);
        }
        intact = intact && row;
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return rows;
}

class QuitSignalsTest : public ::testing::TestWithParam<QuitCase> {
protected:
    TempFolder data;
};

// A window or a headless run, looping or playing a script, ends on SIGTERM or SIGINT at its
// next frame: the store is closed cleanly (its write-ahead log folded in and removed), the log
// says why, and a script stopped half-way fails naming its step.
TEST_P(QuitSignalsTest, SignalEndsTheGameWithItsStoreCommitted) {
    const QuitCase& quit = GetParam();
    data.Write("long.script", longScript);
    std::vector<std::string> arguments{"--log-level", "info"};
    for (const std::string& argument : quit.arguments) {
        arguments.push_back(argument == "SCRIPT" ? (data.path / "long.script").string() : argument);
    }
    RunningProgram game(data.path, arguments);
    ASSERT_TRUE(game.WaitForLine(quit.running)) << game.Errors();
    kill(game.Pid(), quit.signal);
    EXPECT_EQ(game.WaitForExit(), quit.status) << game.Errors();

    const std::string log = game.Errors();
    EXPECT_NE(log.find(std::string(engine::QuitSignals::Name(quit.signal)) + " received: ending the game"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find(quit.stopped), std::string::npos) << log;
    const auto store = data.path / std::string(engine::PreferenceStore::FileName);
    EXPECT_FALSE(std::filesystem::exists(store.string() + "-wal")) << "the store was not closed";
    bool intact = false;
    EXPECT_GT(CountPrefs(store, intact), 0);
    EXPECT_TRUE(intact);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, QuitSignalsTest,
    ::testing::Values(
        QuitCase{"WindowScriptTerm",
                 {"--script", "SCRIPT"},
                 SIGTERM,
                 "playing 2 steps",
                 1,
                 "long.script:1: wait 100000: stopped at this step: SIGTERM received"},
        QuitCase{"WindowScriptInt",
                 {"--script", "SCRIPT"},
                 SIGINT,
                 "playing 2 steps",
                 1,
                 "long.script:1: wait 100000: stopped at this step: SIGINT received"},
        QuitCase{"HeadlessScriptTerm",
                 {"--headless", "--script", "SCRIPT"},
                 SIGTERM,
                 "playing 2 steps",
                 1,
                 "long.script:1: wait 100000: stopped at this step: SIGTERM received"},
        QuitCase{"WindowLoopTerm", {}, SIGTERM, "Playing in a window", 0, "Playing in a window"},
        QuitCase{"HeadlessLoopInt", {"--headless"}, SIGINT, "Playing headless", 0, "Playing headless"}),
    [](const ::testing::TestParamInfo<QuitCase>& info) { return std::string(info.param.name); });

} // namespace
