/*
 * Runs the built program as a child process and judges it from outside, by its exit status, its
 * stderr and the files it leaves. Play builds a shell command with its own home and returns the
 * outcome as a Run. Tests prepare the data folder first, with logs, a store or a script, then play
 * and inspect the folder again. Preparation and runs share that folder, so their order matters
 * within a test.
 */
#include "engine/store/PreferenceStore.h"
#include "support/TestEngine.h"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

using engine::testing::TempFolder;

namespace {

// The real program, headless, on a fresh data folder, with a home of its own so that no run can
// reach the saved game of whoever runs the tests.
class ProgramTest : public ::testing::Test {
protected:
    struct Run {
        // Stays -1 when there is no normal exit; real exit codes run from 0 to 255, so the two
        // cannot be confused.
        int status = -1;
        std::string errors;
    };

    // The arguments go into the shell command as they are, so callers must quote any path or empty
    // value themselves.
    Run Play(const std::string& arguments) const {
        const auto errorFile = home.path / "stderr.txt";
        const std::string command = "HOME='" + home.path.string() + "' XDG_DATA_HOME='" + xdgData().string() +
                                    "' SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " ORVANTA_BINARY
                                    " --headless " +
                                    arguments + " 2>'" + errorFile.string() + "'";
        // system returns a wait status and not the exit code, which has to be unpacked below once
        // WIFEXITED confirms there is one.
        const int status = std::system(command.c_str());
        std::ostringstream errors;
        errors << std::ifstream(errorFile).rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, errors.str()};
    }

    // Ends in a space so that further options can be appended directly.
    std::string DataDir() const { return "--data-dir '" + data.path.string() + "' "; }
    std::filesystem::path xdgData() const { return home.path / "share"; }

    TempFolder home;
    TempFolder data;
};

// A file that is missing or cannot be read counts as 0 bytes, so a comparison fails in the test
// instead of throwing.
std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

TEST_F(ProgramTest, LogGrewOnEveryStartForEver) {
    // Past 1 MiB the log is set aside at start-up, replacing the older one.
    constexpr std::size_t tooLong = (std::size_t{1} << 20) + 1;
    data.Write("orvanta.log", std::string(tooLong, 'n'));
    data.Write("orvanta.1.log", "older");
    ASSERT_EQ(Play(DataDir() + "--frames 1").status, 0);
    // The size shows that the long log, 1048577 bytes, took the place of the five-byte older one.
    EXPECT_EQ(SizeOf(data.path / "orvanta.1.log"), tooLong);
    EXPECT_LT(SizeOf(data.path / "orvanta.log"), 4096U);
    EXPECT_FALSE(std::filesystem::exists(data.path / "orvanta.2.log"));

    // A log within the size is written on.
    data.Write("orvanta.log", "kept\n");
    ASSERT_EQ(Play(DataDir() + "--frames 1").status, 0);
    std::ostringstream log;
    log << std::ifstream(data.path / "orvanta.log").rdbuf();
    // rfind from position 0 can only match at the very start, so this asks whether the log still
    // begins with the kept line.
    EXPECT_EQ(log.str().rfind("kept\n", 0), 0U);
    EXPECT_EQ(SizeOf(data.path / "orvanta.1.log"), tooLong);
}

TEST_F(ProgramTest, EmptyDataDirUsedThePlayersOwnSavedGame) {
    // DataDir is left out on purpose. The quotes make the shell pass an empty argument; without
    // them --frames would follow --data-dir directly.
    const Run run = Play("--data-dir '' --frames 1");
    EXPECT_EQ(run.status, static_cast<int>(CLI::ExitCodes::ValidationError));
    EXPECT_NE(run.errors.find("--data-dir: must not be empty"), std::string::npos) << run.errors;
    // Play points XDG_DATA_HOME here, so a fallback to the default folder would show up in this
    // place.
    EXPECT_FALSE(std::filesystem::exists(xdgData() / "orvanta")) << "the default folder was touched";
}

TEST_F(ProgramTest, OddInputStopsTheProgramWithAMessage) {
    // A refused option ends with the parser's status, a refused script with 1. Reading /dev/zero
    // would never reach an end, so it has to be turned down before it is read.
    const struct {
        std::string arguments;
        int status;
        const char* message;
    } cases[] = {
        {"--seconds nan", static_cast<int>(CLI::ExitCodes::ValidationError),
         "--seconds: must be a number of seconds, 0 or more"},
        {"--script /dev/zero", 1, "the script /dev/zero is not a file"},
        {"--script '" + data.path.string() + "'", 1, "is not a file"},
    };
    for (const auto& c : cases) {
        const Run run = Play(DataDir() + c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << c.arguments << ": " << run.errors;
    }
}

TEST_F(ProgramTest, LockedStoreStopsTheSecondCopyWithItsMessage) {
    // The holder lives to the end of the test and keeps the store locked while the second process
    // runs.
    const auto holder = engine::PreferenceStore::Open(data.path);
    ASSERT_EQ(holder.status, engine::PreferenceStoreStatus::Opened);
    const Run run = Play(DataDir() + "--frames 1");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.errors.find("is already using " + data.path.string()), std::string::npos) << run.errors;
}

// A name in the store that is no UTF-8 once stopped a script's dump with an uncaught error.
TEST_F(ProgramTest, ADumpOfAStoredNameThatIsNoUtf8WritesReplacementCharacters) {
    {
        // The inner scope closes the store before Play, which would otherwise stop on the lock.
        const auto store = engine::PreferenceStore::Open(data.path);
        ASSERT_EQ(store.status, engine::PreferenceStoreStatus::Opened);
        store.store->SetInt("isAcceptPrivateKey", 1);
        // FF never occurs in UTF-8 and C3 lacks the byte that should follow it, so two replacement
        // characters, EF BF BD each, are expected after the G.
        store.store->SetString("PlayerNameString", "G\xFF\xC3");
        ASSERT_TRUE(store.store->Save());
    }
    const auto tree = data.path / "tree.json";
    data.Write("dump.script", "wait 4\ndump " + tree.string() + "\n");
    const Run run = Play(DataDir() + "--script '" + (data.path / "dump.script").string() + "'");
    ASSERT_EQ(run.status, 0) << run.errors;
    std::ostringstream written;
    written << std::ifstream(tree).rdbuf();
    EXPECT_NE(written.str().find("\"text\": \"G\xEF\xBF\xBD\xEF\xBF\xBD\""), std::string::npos)
        << "the name, each malformed byte as U+FFFD";
}

TEST_F(ProgramTest, ReadOnlyStoreStopsNonZero) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes read-only files";
    }
    // The first run has to succeed so that there is a store file to make read-only.
    ASSERT_EQ(Play(DataDir() + "--frames 1").status, 0);
    std::filesystem::permissions(data.path / std::string(engine::PreferenceStore::FileName),
                                 std::filesystem::perms::owner_read);
    EXPECT_NE(Play(DataDir() + "--frames 1").status, 0);
}

} // namespace
