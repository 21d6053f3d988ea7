// A saved game whose table was made by something else: the input declares the table and its
// rows (see PrefsTable), the store opens the file as the game does at start-up, and what it
// held and what the game then writes must survive a reopen.
#include "engine/store/PreferenceStore.h"
#include "fuzz/support/FuzzCheck.h"
#include "fuzz/support/FuzzLog.h"
#include "fuzz/support/PrefsRoundTrip.h"
#include "fuzz/support/PrefsTable.h"
#include "fuzz/support/ScratchFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::ScratchFolder folder = [] {
        fuzz::QuietLog();
        return fuzz::ScratchFolder();
    }();
    const auto table = fuzz::PrefsTable::Parse(fuzz::AsText(data, size));
    if (!table) {
        return 0;
    }
    folder.Clear();
    if (!table->Write(folder / engine::PreferenceStore::FileName)) {
        return 0;
    }
    fuzz::CheckStoreKeepsItsValues(folder.Path());
    return 0;
}
