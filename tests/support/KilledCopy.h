#pragma once

#include "engine/store/PreferenceStore.h"
#include "platform/StoreLedger.h"

#include <filesystem>
#include <string>

namespace engine::testing {

// What a kill between two frames leaves of a data folder: the store, its write-ahead log and the
// purchase ledger as they stand, copied into `to`. A game started on the copy starts where the
// killed one would.
inline void CopyAsKilled(const std::filesystem::path& from, const std::filesystem::path& to) {
    const std::string store(PreferenceStore::FileName);
    for (const std::string& name : {store, store + "-wal", std::string(StoreLedger::fileName)}) {
        if (std::filesystem::exists(from / name)) {
            std::filesystem::copy_file(from / name, to / name,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
}

} // namespace engine::testing
