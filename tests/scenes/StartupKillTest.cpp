#include "app/data/PrefsKeys.h"
#include "engine/random/Random.h"
#include "engine/store/PreferenceStore.h"
#include "support/TestEngine.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

using engine::testing::TempFolder;

namespace {

// Starts the game headless; it runs until it is killed, or for `frames` frames when given.
pid_t StartGame(const std::filesystem::path& dataFolder, const char* frames = nullptr) {
    std::string binary = ORVANTA_BINARY;
    std::string data = dataFolder.string();
    std::vector<std::string> arguments{binary, "--headless", "--log-level", "error", "--data-dir", data};
    if (frames != nullptr) {
        arguments.insert(arguments.end(), {"--frames", frames});
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ), 0);
    return pid;
}

bool PassesIntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    sqlite3_stmt* check = nullptr;
    ok = ok && sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
         sqlite3_step(check) == SQLITE_ROW &&
         std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    sqlite3_close(db);
    return ok;
}

// The game killed at any moment of start-up leaves a store that opens intact, and the count
// of runs never goes back.
TEST(StartupKill, StoreSurvivesKillsDuringRepeatedStartUps) {
    TempFolder data;
    engine::Random random(20261226);
    // One whole run first, so the count has begun however slowly this build starts.
    int status = 0;
    waitpid(StartGame(data.path, "10"), &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    int lastCount = 1;
    for (int run = 0; run < 15; ++run) {
        const pid_t game = StartGame(data.path);
        std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(20, 400)));
        kill(game, SIGKILL);
        waitpid(game, &status, 0);

        const auto file = data.path / std::string(engine::PreferenceStore::FileName);
        if (!std::filesystem::exists(file)) {
            continue; // killed before the store was made
        }
        ASSERT_TRUE(PassesIntegrityCheck(file)) << "run " << run;
        auto opened = engine::PreferenceStore::Open(data.path);
        ASSERT_EQ(opened.status, engine::PreferenceStoreStatus::Opened) << "run " << run;
        const int count = opened.store->GetInt(PrefsKeys::playerPalyBingoTimeTimes.name, 0);
        EXPECT_GE(count, lastCount) << "run " << run;
        lastCount = count;
    }
}

} // namespace
