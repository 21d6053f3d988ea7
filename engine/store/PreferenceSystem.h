#pragma once

#include "engine/host/EngineSystem.h"
#include "engine/store/PreferenceStore.h"

#include <memory>

namespace engine {

// Puts a preference store in the frame loop: it is the store game code reaches through Prefs,
// the frame's changes are committed at the end of every frame, and everything at shutdown.
class PreferenceSystem final : public EngineSystem {
public:
    explicit PreferenceSystem(std::unique_ptr<PreferenceStore> store);
    ~PreferenceSystem() override;

    PreferenceStore& Store() { return *store; }
    void OnEndOfFrame() override;
    void OnShutdown() override;

private:
    std::unique_ptr<PreferenceStore> store;
};

} // namespace engine
