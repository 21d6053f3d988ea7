/*
 * Runs work on a short-lived thread that has given up its rights to pass file permissions. The
 * thread drops those capabilities, proves with a probe file that permissions now hold, and only
 * then calls the work. The caller waits for it to end and keeps its own rights.
 */
#include "FilePermissions.h"

#include <filesystem>
#include <thread>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace engine::testing {

namespace {

// Capabilities belong to a thread: the raw call changes this thread's only.
bool DropFileOverrides() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        // Capabilities are spread over 32-bit words: number 3 is bit 3 of word 0, and number 35
        // would be bit 3 of word 1.
        const auto bit = ~(1u << (capability % 32));
        data[capability / 32].effective &= bit;
        data[capability / 32].permitted &= bit;
        data[capability / 32].inheritable &= bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

bool PermissionsHold() {
    const std::filesystem::path probe =
        std::filesystem::temp_directory_path() / ("orvanta-permission-probe-" + std::to_string(getpid()));
    // The read-only mode doesn't bind the call that creates the file; the second open is the one
    // that must be refused.
    const int created = open(probe.c_str(), O_CREAT | O_WRONLY | O_TRUNC, S_IRUSR);
    if (created < 0) {
        return false;
    }
    close(created);
    const int reopened = open(probe.c_str(), O_WRONLY);
    const bool held = reopened < 0;
    if (reopened >= 0) {
        close(reopened);
    }
    std::filesystem::remove(probe);
    return held;
}

} // namespace

bool RunHoldingToFilePermissions(const std::function<void()>& work) {
    bool ran = false;
    std::thread worker([&] {
        if (DropFileOverrides() && PermissionsHold()) {
            work();
            ran = true;
        }
    });
    worker.join();
    return ran;
}

} // namespace engine::testing
