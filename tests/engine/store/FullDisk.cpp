/*
 * Places a wrapper before SQLite's default file system that answers writes with SQLITE_FULL and
 * forwards the other file calls. The constructor registers it as the default, and Open then pairs
 * each wrapped file with a real handle to which the methods pass their calls. The shared state is
 * static, so only one instance may live at a time.
 */
#include "FullDisk.h"

#include <sqlite3.h>

namespace engine::testing {

namespace {

// A file of the wrapper: the real file's handle follows it in the same allocation.
struct WrappedFile {
    // Must come first, because SQLite passes a pointer to this base and the methods cast it back
    // to the whole struct.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_vfs* underlying = nullptr;
sqlite3_vfs fullDiskVfs{};
sqlite3_io_methods fullDiskMethods{};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<WrappedFile*>(file)->real;
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file*, const void*, int, sqlite3_int64) {
    return SQLITE_FULL;
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xLock(Real(file), level);
}
int Unlock(sqlite3_file* file, int level) {
    return Real(file)->pMethods->xUnlock(Real(file), level);
}
int CheckReservedLock(sqlite3_file* file, int* result) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), result);
}
int FileControl(sqlite3_file* file, int operation, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// Shared memory and memory mapping are left out (version 1 methods): the store keeps its log
// index in its own memory, and SQLite then reads through xRead.
int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<WrappedFile*>(file);
    // Points just past the wrapper, into the room that szOsFile reserves for the real handle.
    wrapped->real = reinterpret_cast<sqlite3_file*>(wrapped + 1);
    const int code = underlying->xOpen(underlying, name, wrapped->real, flags, outFlags);
    // SQLite calls xClose whenever pMethods is set, even after a failed open, so this follows the
    // real handle to close it exactly when it needs closing.
    file->pMethods = wrapped->real->pMethods != nullptr ? &fullDiskMethods : nullptr;
    return code;
}

} // namespace

FullDisk::FullDisk() {
    underlying = sqlite3_vfs_find(nullptr);
    // The underlying system's other calls take no notice of the system they are called through.
    fullDiskVfs = *underlying;
    // Version 1 keeps SQLite from using the newer calls copied from the underlying system.
    fullDiskVfs.iVersion = 1;
    fullDiskVfs.zName = "orvanta-full-disk";
    fullDiskVfs.pNext = nullptr;
    // SQLite allocates this many bytes for a file, enough for both handles.
    fullDiskVfs.szOsFile = static_cast<int>(sizeof(WrappedFile)) + underlying->szOsFile;
    fullDiskVfs.xOpen = Open;
    fullDiskMethods.iVersion = 1;
    fullDiskMethods.xClose = Close;
    fullDiskMethods.xRead = Read;
    fullDiskMethods.xWrite = Write;
    fullDiskMethods.xTruncate = Truncate;
    fullDiskMethods.xSync = Sync;
    fullDiskMethods.xFileSize = FileSize;
    fullDiskMethods.xLock = Lock;
    fullDiskMethods.xUnlock = Unlock;
    fullDiskMethods.xCheckReservedLock = CheckReservedLock;
    fullDiskMethods.xFileControl = FileControl;
    fullDiskMethods.xSectorSize = SectorSize;
    fullDiskMethods.xDeviceCharacteristics = DeviceCharacteristics;
    // The 1 makes it the default, so connections that name no file system use it.
    sqlite3_vfs_register(&fullDiskVfs, 1);
}

FullDisk::~FullDisk() {
    sqlite3_vfs_unregister(&fullDiskVfs);
    // Registering the original again makes it the default once more.
    sqlite3_vfs_register(underlying, 1);
}

} // namespace engine::testing
