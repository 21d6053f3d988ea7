/*
 * Lends the store it owns to Prefs and commits it when the loop calls.
 */
#include "engine/store/PreferenceSystem.h"

#include "engine/store/Prefs.h"

namespace engine {

PreferenceSystem::PreferenceSystem(std::unique_ptr<PreferenceStore> preferenceStore)
    : store(std::move(preferenceStore)) {
    Prefs::SetCurrent(store.get());
}

PreferenceSystem::~PreferenceSystem() {
    // A store made current later stays in place.
    if (Prefs::Current() == store.get()) {
        Prefs::SetCurrent(nullptr);
    }
}

void PreferenceSystem::OnEndOfFrame() {
    // The result can be ignored: failed changes stay pending for the next commit.
    store->CommitFrame();
}

void PreferenceSystem::OnShutdown() {
    store->Save();
}

} // namespace engine
