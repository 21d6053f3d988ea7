// A saved game's file as whatever bytes a disk or a hand left in it: the store opens it as the
// game does at start-up, and what it held and what the game then writes must survive a reopen.
#include "engine/store/PreferenceStore.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzLog.h"
#include "fuzz/support/PrefsRoundTrip.h"
#include "fuzz/support/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder = [] {
        fuzz::QuietLog();
        return fuzz::ScratchFolder();
    }();
    folder.Clear();
    folder.Write(engine::PreferenceStore::FileName, fuzz::AsText(data, size));
    fuzz::CheckStoreKeepsItsValues(folder.Path());
    return 0;
}
