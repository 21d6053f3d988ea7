#pragma once

#include "support/FailingFileSystem.h"

namespace engine::testing {

// While one lives, SQLite's default file system answers every write with "disk full", as a full
// disk does; opening, reading, locking and deleting go through. Connections opened meanwhile
// must be closed before it ends.
class FullDisk final {
public:
    FullDisk() { disk.SetFailing(true); }

private:
    FailingFileSystem disk{FailingFileSystem::Failure::DiskFull};
};

} // namespace engine::testing
