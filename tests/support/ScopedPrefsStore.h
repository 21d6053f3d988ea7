#pragma once

#include "engine/store/PreferenceStore.h"
#include "engine/store/Prefs.h"
#include "support/TestEngine.h"

#include <memory>
#include <stdexcept>

// A fresh preference store in a temporary folder, current for as long as it lives.
class ScopedPrefsStore final {
public:
    ScopedPrefsStore() : store(engine::PreferenceStore::Open(folder.path).store) {
        if (!store) {
            throw std::runtime_error("the test store did not open");
        }
        engine::Prefs::SetCurrent(store.get());
    }
    ScopedPrefsStore(const ScopedPrefsStore&) = delete;
    ScopedPrefsStore& operator=(const ScopedPrefsStore&) = delete;
    ~ScopedPrefsStore() { engine::Prefs::SetCurrent(nullptr); }

    // The store as the next run of the game finds it: what it holds, and a fresh player.
    void Restart() const { store->ForgetCompanions(); }

    engine::PreferenceStore& operator*() const { return *store; }
    engine::PreferenceStore* operator->() const { return store.get(); }

private:
    engine::testing::TempFolder folder;
    std::unique_ptr<engine::PreferenceStore> store;
};
