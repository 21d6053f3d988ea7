#pragma once

#include <atomic>
#include <sqlite3.h>
#include <stdexcept>

namespace engine::testing {

// SQLite's default file system wrapped, so a test can make the disk fail while the game runs.
// While one lives it is the default, so a store opened meanwhile opens through it as usual;
// while it is switched on, every write fails (and, for a failing disk, every sync too). Reading,
// locking and deleting always go through. Connections opened through it must be closed before
// it ends.
class FailingFileSystem final {
public:
    enum class Failure {
        Disk,     // writes and syncs fail with an I/O error
        DiskFull, // writes fail as on a full disk; syncs of what was written go through
    };

    explicit FailingFileSystem(Failure failure = Failure::Disk) {
        State& state = Shared();
        if (state.underlying != nullptr) {
            throw std::logic_error("one failing file system at a time");
        }
        state.underlying = sqlite3_vfs_find(nullptr);
        state.failure = failure;
        state.failing = false;
        // The underlying system's other calls take no notice of the system they are called through.
        state.vfs = *state.underlying;
        state.vfs.iVersion = 1;
        state.vfs.zName = "orvanta-failing-disk";
        state.vfs.pNext = nullptr;
        state.vfs.szOsFile = static_cast<int>(sizeof(WrappedFile)) + state.underlying->szOsFile;
        state.vfs.xOpen = Open;
        state.methods = Methods();
        sqlite3_vfs_register(&state.vfs, 1);
    }
    FailingFileSystem(const FailingFileSystem&) = delete;
    FailingFileSystem& operator=(const FailingFileSystem&) = delete;
    ~FailingFileSystem() {
        State& state = Shared();
        sqlite3_vfs_unregister(&state.vfs);
        sqlite3_vfs_register(state.underlying, 1);
        state.underlying = nullptr;
    }

    void SetFailing(bool on) { Shared().failing = on; }
    bool Failing() const { return Shared().failing; }

private:
    // A file of the wrapper: the real file's handle follows it in the same allocation.
    struct WrappedFile {
        sqlite3_file base;
        sqlite3_file* real;
    };
    struct State {
        sqlite3_vfs* underlying = nullptr;
        sqlite3_vfs vfs{};
        sqlite3_io_methods methods{};
        Failure failure = Failure::Disk;
        std::atomic<bool> failing = false;
    };

    static State& Shared() {
        static State state;
        return state;
    }
    static sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<WrappedFile*>(file)->real; }

    static int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
        if (Shared().failing) {
            return Shared().failure == Failure::DiskFull ? SQLITE_FULL : SQLITE_IOERR_WRITE;
        }
        return Real(file)->pMethods->xWrite(Real(file), data, amount, offset);
    }
    static int Sync(sqlite3_file* file, int flags) {
        if (Shared().failing && Shared().failure == Failure::Disk) {
            return SQLITE_IOERR_FSYNC;
        }
        return Real(file)->pMethods->xSync(Real(file), flags);
    }

    // Shared memory and memory mapping are left out (version 1 methods): the store keeps its log
    // index in its own memory, and SQLite then reads through xRead.
    static sqlite3_io_methods Methods() {
        sqlite3_io_methods methods{};
        methods.iVersion = 1;
        methods.xClose = [](sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); };
        methods.xRead = [](sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
            return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
        };
        methods.xWrite = Write;
        methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
            return Real(file)->pMethods->xTruncate(Real(file), size);
        };
        methods.xSync = Sync;
        methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
            return Real(file)->pMethods->xFileSize(Real(file), size);
        };
        methods.xLock = [](sqlite3_file* file, int level) {
            return Real(file)->pMethods->xLock(Real(file), level);
        };
        methods.xUnlock = [](sqlite3_file* file, int level) {
            return Real(file)->pMethods->xUnlock(Real(file), level);
        };
        methods.xCheckReservedLock = [](sqlite3_file* file, int* result) {
            return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
        };
        methods.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
            return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
        };
        methods.xSectorSize = [](sqlite3_file* file) {
            return Real(file)->pMethods->xSectorSize(Real(file));
        };
        methods.xDeviceCharacteristics = [](sqlite3_file* file) {
            return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
        };
        return methods;
    }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
        State& state = Shared();
        auto* wrapped = reinterpret_cast<WrappedFile*>(file);
        wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
        const int code = state.underlying->xOpen(state.underlying, name, wrapped->real, flags, outFlags);
        file->pMethods = wrapped->real->pMethods != nullptr ? &state.methods : nullptr;
        return code;
    }
};

} // namespace engine::testing
