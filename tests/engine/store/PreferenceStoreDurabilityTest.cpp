#include "StoreChild.h"
#include "engine/random/Random.h"
#include "engine/store/PreferenceStore.h"
#include "support/FailingFileSystem.h"
#include "support/KilledCopy.h"
#include "support/TestEngine.h"

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

using namespace engine;
using namespace engine::testing;

namespace {

// Checks a copy of the file and its log on a connection of its own, so that nothing is
// recovered or checkpointed before the store itself opens the original.
std::string IntegrityCheck(const std::filesystem::path& file) {
    const TempFolder scratch;
    const std::filesystem::path copy = scratch.path / file.filename();
    for (const std::string suffix : {"", "-wal"}) {
        const std::filesystem::path from = file.string() + suffix;
        if (std::filesystem::exists(from)) {
            std::filesystem::copy_file(from, copy.string() + suffix);
        }
    }
    sqlite3* connection = nullptr;
    std::string verdict = "cannot check";
    if (sqlite3_open_v2(copy.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_exec(
            connection, "PRAGMA integrity_check",
            [](void* out, int, char** columns, char**) {
                *static_cast<std::string*>(out) = columns[0] ? columns[0] : "";
                return 0;
            },
            &verdict, nullptr);
    }
    sqlite3_close(connection);
    return verdict;
}

TEST(PreferenceStoreDurability, WriterKilledAtAnyMomentLeavesExactlyOneCompleteFrame) {
    constexpr int kills = 40;
    TempFolder folder;
    const std::filesystem::path file = folder.path / PreferenceStore::FileName;
    // The kill moments are drawn from a fixed seed; where they land still varies run to run.
    Random moments(20240611);
    int lastFrame = 0;
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        const pid_t writer = StartStoreChild(StoreChildRole::Writer, folder.path);
        ASSERT_GT(writer, 0);
        ASSERT_TRUE(WaitForWriterToCommit(folder.path));
        std::this_thread::sleep_for(std::chrono::microseconds(moments.Range(0, 120'000)));
        ::kill(writer, SIGKILL);
        const int status = WaitForStoreChild(writer);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << WEXITSTATUS(status);

        if (std::filesystem::exists(file)) {
            ASSERT_EQ(IntegrityCheck(file), "ok");
        }
        auto opened = PreferenceStore::Open(folder.path);
        ASSERT_EQ(opened.status, PreferenceStoreStatus::Opened);
        const int frame = opened.store->GetInt("frame");
        EXPECT_GE(frame, lastFrame) << "a committed frame was lost";
        EXPECT_EQ(DifferenceFromFrame(*opened.store, frame), "") << "frame " << frame;
        lastFrame = frame;
    }
    EXPECT_GT(lastFrame, kills) << "too few frames were committed for the kills to prove anything";
}

// Copies of the game started at the same instant, on a new and on an existing saved game: each
// time one runs and the other is told the store is in use, never both refused. The loser waits
// out the lock, so the trials overlap; they start apart, for races started together collide less.
TEST(PreferenceStoreDurability, TwoCopiesStartedAtOnceLetExactlyOneRun) {
    constexpr int trials = 60;
    constexpr auto apart = std::chrono::milliseconds(100);
    std::vector<std::unique_ptr<TempFolder>> folders;
    std::vector<std::vector<PreferenceStoreStatus>> outcomes(trials);
    std::vector<std::thread> races;
    for (int trial = 0; trial < trials; ++trial) {
        folders.push_back(std::make_unique<TempFolder>());
        if (trial % 2 == 1) {
            PreferenceStore::Open(folders.back()->path).store->SetInt("kept", 7);
        }
        races.emplace_back(
            [&, trial, folder = folders.back()->path] { outcomes[trial] = RaceOpeners(folder, 2); });
        std::this_thread::sleep_for(apart);
    }
    for (std::thread& race : races) {
        race.join();
    }
    const std::vector<PreferenceStoreStatus> expected{PreferenceStoreStatus::Locked,
                                                      PreferenceStoreStatus::Opened};
    for (int trial = 0; trial < trials; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial) +
                     (trial % 2 == 1 ? ", an existing saved game" : ", a new one"));
        EXPECT_EQ(outcomes[trial], expected) << "statuses in the order the copies stopped";
        if (trial % 2 == 1) {
            EXPECT_EQ(PreferenceStore::Open(folders[trial]->path).store->GetInt("kept"), 7);
        }
    }
}

// A key reads as committed only while the file holds what the game reads, so whoever records
// something in it (a granted purchase) can wait for the file before acting on the record.
TEST(PreferenceStoreDurability, AKeyIsCommittedOnlyOnceACommitHoldingItReachedTheFile) {
    FailingFileSystem disk;
    TempFolder folder;
    auto store = PreferenceStore::Open(folder.path).store;
    ASSERT_NE(store, nullptr);
    // What a kill now would leave under the key.
    const auto onDisk = [&] {
        const TempFolder copy;
        CopyAsAKillLeavesIt(folder.path, copy.path);
        const auto reopened = PreferenceStore::Open(copy.path).store;
        return reopened != nullptr ? reopened->GetString("granted", "none") : "cannot open";
    };
    const struct {
        const char* step;
        std::function<void()> act;
        bool committed;
        const char* inTheFile;
        // Until a deletion of every key is committed, no key reads as the file holds it.
        bool untouchedCommitted = true;
    } steps[] = {
        {"never written", [] {}, true, "none"},
        {"written", [&] { store->SetString("granted", "A"); }, false, "none"},
        {"a commit fails",
         [&] {
             disk.SetFailing(true);
             EXPECT_FALSE(store->CommitFrame());
         },
         false, "none"},
        {"the next commit succeeds",
         [&] {
             disk.SetFailing(false);
             EXPECT_TRUE(store->CommitFrame());
         },
         true, "A"},
        {"written again and failed",
         [&] {
             store->SetString("granted", "AB");
             disk.SetFailing(true);
             EXPECT_FALSE(store->CommitFrame());
         },
         false, "A"},
        {"committed at last",
         [&] {
             disk.SetFailing(false);
             EXPECT_TRUE(store->CommitFrame());
         },
         true, "AB"},
        {"every key deleted", [&] { store->DeleteAll(); }, false, "AB", false},
        {"the deletion committed", [&] { EXPECT_TRUE(store->CommitFrame()); }, true, "none"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        s.act();
        EXPECT_EQ(store->IsCommitted("granted"), s.committed);
        EXPECT_EQ(store->IsCommitted("untouched"), s.untouchedCommitted);
        EXPECT_EQ(onDisk(), s.inTheFile);
    }
}

} // namespace
