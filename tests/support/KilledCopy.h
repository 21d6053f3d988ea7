#pragma once

#include <filesystem>

namespace engine::testing {

// What a kill at this moment would leave of a data folder: every file as it is on disk now (the
// store, its write-ahead log, the store's ledger), copied into `copy` for a game to start on.
// Nothing is flushed first, as nothing is when a process is killed.
inline void CopyAsAKillLeavesIt(const std::filesystem::path& data, const std::filesystem::path& copy) {
    std::filesystem::create_directories(copy);
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        if (entry.is_regular_file()) {
            std::filesystem::copy_file(entry.path(), copy / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

} // namespace engine::testing
