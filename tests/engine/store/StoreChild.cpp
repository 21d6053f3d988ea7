/*
 * Starts the running test program again as child processes that write to, probe or race for one
 * store folder, and defines the frame pattern that writer and checker share. The parent passes
 * role and folder in two environment variables; a static initializer in the child reads them,
 * plays the role and leaves through _exit. From then on the processes talk through marker files in
 * the store folder and through exit statuses. WriteFrame and DifferenceFromFrame derive their
 * values from the frame number alone, so that number is enough to check what a killed writer left
 * behind.
 */
#include "StoreChild.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace engine::testing {

namespace {

// Handed to getenv through data(), which works only because a string literal ends in a null
// character.
constexpr std::string_view roleVariable = "ORVANTA_STORE_CHILD_ROLE";
constexpr std::string_view folderVariable = "ORVANTA_STORE_CHILD_FOLDER";
constexpr std::string_view frameKey = "frame";
constexpr int intKeys = 20;
constexpr int floatKeys = 10;
constexpr int textKeys = 10;
// Every so many frames the writer clears the store before writing, so a clear is only ever
// seen together with the frame that follows it.
constexpr int clearingPeriod = 7;

std::string Key(std::string_view kind, int index) {
    return std::string(kind) + std::to_string(index);
}

// Differs for each pair of frame and index while index stays below 1000: frame 3, index 7 gives
// 3007. The result fits 32 bits up to frame 2147483.
std::int32_t IntValue(int frame, int index) {
    return frame * 1000 + index;
}
// Quarters are exact in binary, so no rounding blurs the comparison: frame 3, index 2 gives 3.5.
float FloatValue(int frame, int index) {
    return static_cast<float>(frame) + 0.25f * static_cast<float>(index);
}
// Each index adds seven dots, from none at index 0 to 63 at index 9, so the stored strings vary in
// length too.
std::string TextValue(int frame, int index) {
    return "frame " + std::to_string(frame) + std::string(static_cast<std::size_t>(index * 7), '.');
}

// The writer leaves this file once it has committed a frame.
constexpr const char* writerReadyFile = "writer-committed";
// Each racer leaves a file named so with its process id when it is ready. All wait on the go
// pipe, which the parent holds open for writing and closes to start them in the same instant;
// one that opened the store holds it until the release file appears.
constexpr std::string_view racerReadyPrefix = "racer-ready-";
constexpr const char* goFile = "racers-go";
constexpr const char* releaseFile = "racers-release";
constexpr auto childDeadline = std::chrono::seconds(30);

// Waits for a file to appear; false on a time-out.
bool AwaitFile(const std::filesystem::path& file, std::chrono::microseconds poll) {
    // The steady clock keeps the time-out right when the system time is changed.
    const auto deadline = std::chrono::steady_clock::now() + childDeadline;
    while (!std::filesystem::exists(file)) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(poll);
    }
    return true;
}

// Files left by an earlier race would count as well, so RemoveRaceFiles has to run between two
// races on one folder.
int CountReadyRacers(const std::filesystem::path& folder) {
    int ready = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ready += entry.path().filename().string().starts_with(racerReadyPrefix) ? 1 : 0;
    }
    return ready;
}

// An exit status carries only eight bits, so the enum's values must fit in 0 to 255. A child ended
// by a signal has no exit status and reads as Failed.
PreferenceStoreStatus StatusOf(int waitStatus) {
    return WIFEXITED(waitStatus) ? static_cast<PreferenceStoreStatus>(WEXITSTATUS(waitStatus))
                                 : PreferenceStoreStatus::Failed;
}

void RemoveRaceFiles(const std::filesystem::path& folder) {
    // Paths are gathered first because it is unspecified whether a directory iterator notices
    // entries removed while it runs.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(racerReadyPrefix) || name == goFile || name == releaseFile) {
            files.push_back(entry.path());
        }
    }
    for (const auto& file : files) {
        std::filesystem::remove(file);
    }
}

[[noreturn]] void RunWriter(const std::filesystem::path& folder) {
    auto opened = PreferenceStore::Open(folder);
    if (opened.status != PreferenceStoreStatus::Opened) {
        _exit(2);
    }
    bool announced = false;
    // Continues after the last frame in the store, so a writer started on a used folder does not
    // repeat frame numbers.
    for (int frame = opened.store->GetInt(frameKey) + 1;; ++frame) {
        WriteFrame(*opened.store, frame);
        if (!opened.store->CommitFrame()) {
            _exit(3);
        }
        // Announced only after a successful commit and only once: the parent removes the file, and
        // a second one would mislead its wait for a later writer.
        if (!announced) {
            std::ofstream(folder / writerReadyFile).put('1');
            announced = true;
        }
    }
}

[[noreturn]] void RunProbe(const std::filesystem::path& folder) {
    // The temporary that Open returned is destroyed at the end of this statement, before the
    // process exits.
    const auto status = PreferenceStore::Open(folder).status;
    _exit(static_cast<int>(status));
}

[[noreturn]] void RunRacer(const std::filesystem::path& folder) {
    // Must come before the wait, since the parent creates the go file once it has counted enough
    // of these.
    std::ofstream(folder / (std::string(racerReadyPrefix) + std::to_string(getpid()))).put('1');
    // Spinning, not sleeping, so that the racers see the go file within microseconds.
    if (!AwaitFile(folder / goFile, std::chrono::microseconds(0))) {
        _exit(100);
    }
    auto opened = PreferenceStore::Open(folder);
    // Holding the store makes slower racers meet an open store, not one already closed again.
    // After the time-out the racer exits all the same.
    if (opened.store) {
        AwaitFile(folder / releaseFile, std::chrono::milliseconds(1));
    }
    _exit(static_cast<int>(opened.status));
}

// Runs before main: a child started by StartStoreChild plays its role and exits before any
// test runs. In the ordinary run the variable is unset and this does nothing.
[[maybe_unused]] const bool childRolePlayed = [] {
    // Statics that other files initialize dynamically may not be ready yet, so a role must not
    // depend on them. The names used here are constexpr and need no such initialization.
    const char* role = std::getenv(roleVariable.data());
    const char* folder = std::getenv(folderVariable.data());
    if (role == nullptr || folder == nullptr) {
        return false;
    }
    if (std::string_view(role) == "writer") {
        RunWriter(folder);
    }
    if (std::string_view(role) == "racer") {
        RunRacer(folder);
    }
    // Any role other than the two above probes. None of the three functions returns, so the lambda
    // needs no value here.
    RunProbe(folder);
}();

} // namespace

pid_t StartStoreChild(StoreChildRole role, const std::filesystem::path& folder) {
    std::vector<std::string> environment;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        environment.emplace_back(*variable);
    }
    const char* roleName = role == StoreChildRole::Writer  ? "writer"
                           : role == StoreChildRole::Racer ? "racer"
                                                           : "probe";
    environment.push_back(std::string(roleVariable) + "=" + roleName);
    environment.push_back(std::string(folderVariable) + "=" + folder.string());
    std::vector<char*> environmentPointers;
    environmentPointers.reserve(environment.size() + 1);
    // Pointers are taken only once the last string is in: a growing vector moves its strings, and
    // short ones keep their characters inside the moved object.
    for (std::string& variable : environment) {
        environmentPointers.push_back(variable.data());
    }
    environmentPointers.push_back(nullptr);

    // Should the role not start, the filter keeps the child from running the tests again.
    std::string program = "/proc/self/exe";
    std::string noTests = "--gtest_filter=-*";
    char* arguments[] = {program.data(), noTests.data(), nullptr};
    pid_t child = -1;
    // The path is resolved in the child before it changes its program image, so it still names
    // this test program. A failure comes back as a nonzero error number, not through errno.
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environmentPointers.data()) != 0) {
        return -1;
    }
    return child;
}

bool WaitForWriterToCommit(const std::filesystem::path& folder) {
    if (!AwaitFile(folder / writerReadyFile, std::chrono::milliseconds(1))) {
        return false;
    }
    // Removed so that a later wait on the same folder needs a new writer's commit.
    std::filesystem::remove(folder / writerReadyFile);
    return true;
}

int WaitForStoreChild(pid_t child) {
    // Stays -1 when no child was started. WIFEXITED is false for that value, so StatusOf turns it
    // into Failed.
    int status = -1;
    // A pid of -1 would make waitpid take any child, hence the check. A wait broken off by a
    // signal is repeated.
    while (child > 0 && waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

PreferenceStoreStatus ProbeStoreFromAnotherProcess(const std::filesystem::path& folder) {
    return StatusOf(WaitForStoreChild(StartStoreChild(StoreChildRole::Probe, folder)));
}

std::vector<PreferenceStoreStatus> RaceOpeners(const std::filesystem::path& folder, int racers) {
    std::vector<pid_t> running;
    for (int racer = 0; racer < racers; ++racer) {
        running.push_back(StartStoreChild(StoreChildRole::Racer, folder));
    }
    // One deadline covers both the wait for readiness and the wait for the racers to finish.
    const auto deadline = std::chrono::steady_clock::now() + childDeadline;
    while (CountReadyRacers(folder) < racers && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Written even if some racers never got ready, so those already waiting can go on.
    std::ofstream(folder / goFile).put('1');
    std::vector<PreferenceStoreStatus> finished;
    while (!running.empty()) {
        // With three racers and one winner, the two refused exit and the one left is the holder.
        // If two had opened the store, the count would stay at two until the deadline releases
        // them.
        if (running.size() == 1 || std::chrono::steady_clock::now() > deadline) {
            std::ofstream(folder / releaseFile).put('1');
        }
        for (auto child = running.begin(); child != running.end();) {
            int status = 0;
            // WNOHANG returns 0 for a child still running, so one that holds the store does not
            // block the collection of the others.
            if (waitpid(*child, &status, WNOHANG) == *child) {
                finished.push_back(StatusOf(status));
                child = running.erase(child);
            } else {
                ++child;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Runs after all racers are collected, because they poll these files. A go file left behind
    // would start the next race too early.
    RemoveRaceFiles(folder);
    return finished;
}

void WriteFrame(PreferenceStore& store, int frame) {
    // Frames 7, 14 and so on start from an empty store, and all that the frame holds is written
    // again below.
    if (frame % clearingPeriod == 0) {
        store.DeleteAll();
    }
    store.SetInt(frameKey, frame);
    for (int index = 0; index < intKeys; ++index) {
        store.SetInt(Key("int", index), IntValue(frame, index));
    }
    for (int index = 0; index < floatKeys; ++index) {
        store.SetFloat(Key("float", index), FloatValue(frame, index));
    }
    for (int index = 0; index < textKeys; ++index) {
        store.SetString(Key("text", index), TextValue(frame, index));
    }
    // A key that changes kind every frame, and one that exists only in odd frames.
    if (frame % 2 == 0) {
        // In frame 14 the clear has already removed "odd", so this branch also deletes a key that
        // is absent.
        store.SetInt("shifting", frame);
        store.DeleteKey("odd");
    } else {
        store.SetString("shifting", std::to_string(frame));
        store.SetInt("odd", frame);
    }
}

std::string DifferenceFromFrame(const PreferenceStore& store, int frame) {
    const auto differs = [](const std::string& key, const auto& actual, const auto& expected) {
        return actual == expected ? std::string() : key + " is not the frame's value";
    };
    // Any frame sets both of these keys, so finding neither is taken as proof that no frame was
    // written.
    if (frame == 0) {
        return store.HasKey(Key("int", 0)) || store.HasKey("shifting") ? "keys exist before the first frame"
                                                                       : "";
    }
    std::string difference;
    // The loop conditions stop at the first difference. The default of -1 exposes a missing key,
    // since values from frame 1 on are positive.
    for (int index = 0; index < intKeys && difference.empty(); ++index) {
        difference = differs(Key("int", index), store.GetInt(Key("int", index), -1), IntValue(frame, index));
    }
    for (int index = 0; index < floatKeys && difference.empty(); ++index) {
        difference =
            differs(Key("float", index), store.GetFloat(Key("float", index), -1), FloatValue(frame, index));
    }
    for (int index = 0; index < textKeys && difference.empty(); ++index) {
        difference =
            differs(Key("text", index), store.GetString(Key("text", index)), TextValue(frame, index));
    }
    if (difference.empty() && frame % 2 == 0) {
        difference = differs("shifting", store.GetInt("shifting", -1), frame) +
                     (store.HasKey("odd") ? "odd exists in an even frame" : "");
    } else if (difference.empty()) {
        // These two checks are joined, so both messages can appear in one result.
        difference = differs("shifting", store.GetString("shifting"), std::to_string(frame)) +
                     differs("odd", store.GetInt("odd", -1), frame);
    }
    return difference;
}

} // namespace engine::testing
