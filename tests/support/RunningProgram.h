#pragma once

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

namespace engine::testing {

// The real program started in the background on a data folder, its errors (and so its log)
// in a file there, with SDL's offscreen video and dummy sound, so a test can wait for what it
// says, look at the running process, signal it and read its status. Killed if still running
// when the test ends.
class RunningProgram {
public:
    RunningProgram(const std::filesystem::path& dataFolder, std::vector<std::string> arguments)
        : errors(dataFolder / "stderr.txt") {
        arguments.insert(arguments.begin(), {ORVANTA_BINARY, "--data-dir", dataFolder.string()});
        std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                           "HOME=" + dataFolder.string()};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int spawned = posix_spawn(&pid, arguments[0].c_str(), &actions, nullptr,
                                        Pointers(arguments).data(), Pointers(variables).data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        if (spawned != 0) {
            pid = 0;
        }
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;
    ~RunningProgram() {
        if (pid != 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

    pid_t Pid() const { return pid; }

    // What it has written to stderr so far.
    std::string Errors() const {
        std::ostringstream text;
        text << std::ifstream(errors).rdbuf();
        return text.str();
    }

    // Waits until it says `line`, at most 30 s; false when it ended or never said it.
    bool WaitForLine(const std::string& line) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Errors().find(line) == std::string::npos) {
            if (pid == 0 || std::chrono::steady_clock::now() > deadline || Ended(WNOHANG)) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return true;
    }

    // Its exit status; -1 when a signal ended it, or when it had to be killed after 30 s.
    int WaitForExit() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (pid != 0 && !Ended(WNOHANG)) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(pid, SIGKILL);
                Ended(0);
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    static std::vector<char*> Pointers(std::vector<std::string>& texts) {
        std::vector<char*> pointers;
        for (std::string& text : texts) {
            pointers.push_back(text.data());
        }
        pointers.push_back(nullptr);
        return pointers;
    }

    bool Ended(int options) {
        if (waitpid(pid, &status, options) != pid) {
            return false;
        }
        pid = 0;
        return true;
    }

    std::filesystem::path errors;
    pid_t pid = 0;
    int status = -1;
};

} // namespace engine::testing
