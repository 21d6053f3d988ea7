#include "engine/host/QuitSignals.h"
#include "engine/store/PreferenceStore.h"
#include "support/TestEngine.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>

extern char** environ;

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

std::string ReadText(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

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
    // The real program, its errors in a file, with a window on SDL's offscreen driver unless
    // the case says --headless.
    pid_t Start(const QuitCase& quit) {
        data.Write("long.script", longScript);
        std::vector<std::string> arguments{ORVANTA_BINARY, "--data-dir", data.path.string(), "--log-level",
                                           "info"};
        for (const std::string& argument : quit.arguments) {
            arguments.push_back(argument == "SCRIPT" ? (data.path / "long.script").string() : argument);
        }
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                           "HOME=" + data.path.string()};
        std::vector<char*> env;
        for (std::string& variable : variables) {
            env.push_back(variable.data());
        }
        env.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors().c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env.data()), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    // Waits for the line, at most 30 s; false when the program ended or never said it.
    bool WaitForLine(pid_t game, const std::string& line) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (ReadText(errors()).find(line) == std::string::npos) {
            int status = 0;
            if (std::chrono::steady_clock::now() > deadline || waitpid(game, &status, WNOHANG) == game) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // The exit status, or -1 when it had to be killed after 30 s or ended by a signal.
    static int WaitForExit(pid_t game) {
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (waitpid(game, &status, WNOHANG) != game) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(game, SIGKILL);
                waitpid(game, &status, 0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path errors() const { return data.path / "stderr.txt"; }

    TempFolder data;
};

// A window or a headless run, looping or playing a script, ends on SIGTERM or SIGINT at its
// next frame: the store is closed cleanly (its write-ahead log folded in and removed), the log
// says why, and a script stopped half-way fails naming its step.
TEST_P(QuitSignalsTest, SignalEndsTheGameWithItsStoreCommitted) {
    const QuitCase& quit = GetParam();
    const pid_t game = Start(quit);
    ASSERT_TRUE(WaitForLine(game, quit.running)) << ReadText(errors());
    kill(game, quit.signal);
    EXPECT_EQ(WaitForExit(game), quit.status) << ReadText(errors());

    const std::string log = ReadText(errors());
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
