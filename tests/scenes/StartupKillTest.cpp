#include "app/data/PrefsKeys.h"
#include "engine/random/Random.h"
#include "engine/store/PreferenceStore.h"
#include "support/TestEngine.h"

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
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

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t index = at; index < at + 4; ++index) {
        value = value << 8 | static_cast<unsigned char>(bytes[index]);
    }
    return value;
}

// True once the store's write-ahead log holds a whole committed frame of the game: a log frame
// of this log's generation that ends a transaction.
bool LogHoldsACommit(const std::filesystem::path& log) {
    constexpr std::size_t headerBytes = 32;
    constexpr std::size_t frameHeaderBytes = 24;
    const std::string bytes = ReadBytes(log);
    if (bytes.size() < headerBytes) {
        return false;
    }
    const std::size_t frameBytes = frameHeaderBytes + BigEndian(bytes, 8);
    for (std::size_t frame = headerBytes; frame + frameBytes <= bytes.size(); frame += frameBytes) {
        if (bytes.compare(frame + 8, 8, bytes, 16, 8) != 0) {
            return false; // left from an earlier generation of the log
        }
        if (BigEndian(bytes, frame + 4) != 0) {
            return true;
        }
    }
    return false;
}

// Waits until the game has committed its first frame, which counts its run; how long that took
// from `started`, or nothing when the game stopped or did not commit in time.
std::optional<std::chrono::milliseconds> WaitForFirstCommit(const std::filesystem::path& log, pid_t game,
                                                            std::chrono::steady_clock::time_point started) {
    const auto deadline = started + std::chrono::seconds(30);
    while (!LogHoldsACommit(log)) {
        int status = 0;
        if (std::chrono::steady_clock::now() > deadline || waitpid(game, &status, WNOHANG) == game) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
}

// The game killed at random moments of start-up and of play leaves a store that opens intact,
// the count of runs never goes back, and a run killed after it has saved has been counted.
// Runs alternate: one is killed at a moment of play after its first commit, the next at a
// moment of start-up before the time the last one took to commit.
TEST(StartupKill, StoreSurvivesKillsDuringRepeatedStartUps) {
    constexpr int runs = 16;
    TempFolder data;
    const auto file = data.path / std::string(engine::PreferenceStore::FileName);
    const auto log = data.path / (std::string(engine::PreferenceStore::FileName) + "-wal");
    engine::Random random(20261226);
    // One whole run first, so the count has begun however slowly this build starts.
    int status = 0;
    waitpid(StartGame(data.path, "10"), &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    int lastCount = 1;
    std::chrono::milliseconds startUp{0};
    for (int run = 0; run < runs; ++run) {
        const bool duringPlay = run % 2 == 0;
        SCOPED_TRACE("run " + std::to_string(run) +
                     (duringPlay ? ", killed in play" : ", killed in start-up"));
        ASSERT_FALSE(std::filesystem::exists(log)) << "the last close left its log unfolded";
        const auto started = std::chrono::steady_clock::now();
        const pid_t game = StartGame(data.path);
        if (duringPlay) {
            const auto committed = WaitForFirstCommit(log, game, started);
            ASSERT_TRUE(committed) << "the game did not commit its first frame";
            startUp = *committed;
            std::this_thread::sleep_for(std::chrono::milliseconds(random.Range(0, 300)));
        } else {
            std::this_thread::sleep_until(
                started + std::chrono::milliseconds(random.Range(0, static_cast<int>(startUp.count()) + 1)));
        }
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the game stopped by itself, status " << WEXITSTATUS(status);

        if (!std::filesystem::exists(file)) {
            continue; // killed before the store was made
        }
        ASSERT_TRUE(PassesIntegrityCheck(file));
        auto opened = engine::PreferenceStore::Open(data.path);
        ASSERT_EQ(opened.status, engine::PreferenceStoreStatus::Opened);
        const int count = opened.store->GetInt(PrefsKeys::playerPalyBingoTimeTimes.name, 0);
        EXPECT_GE(count, lastCount) << "the count of runs went back";
        EXPECT_LE(count, lastCount + 1);
        if (duringPlay) {
            EXPECT_EQ(count, lastCount + 1) << "a run that had saved was not counted";
        }
        lastCount = count;
    }
}

} // namespace
