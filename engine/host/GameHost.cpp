#include "engine/host/GameHost.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/clip/AnimationSystem.h"
#include "engine/events/EventSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/store/PreferenceSystem.h"
#include "engine/tween/TweenSystem.h"

#include <spdlog/spdlog.h>

namespace engine {

GameHost::OpenResult GameHost::Open(Options options) {
    auto opened = PreferenceStore::Open(options.dataFolder);
    if (opened.status == PreferenceStoreStatus::Locked) {
        return {OpenStatus::Locked, nullptr};
    }
    if (!opened.store) {
        return {OpenStatus::Failed, nullptr};
    }
    ResourceIndex index;
    index.AddRoot(options.resourceDir);
    auto engine = std::make_unique<Engine>(std::move(index));
    engine->AddSystem<OsServices>(
        OsServices::Identity{options.productName, options.version, options.dataFolder}, options.links);
    engine->AddSystem<PreferenceSystem>(std::move(opened.store));
    // Input, then the event system that reads it; tweens before clips, so a clip wins over a
    // tween on the same property.
    engine->AddSystem<InputSystem>(*engine);
    engine->AddSystem<EventSystem>(*engine);
    engine->AddSystem<TweenSystem>(engine->GetClock());
    engine->AddSystem<AnimationSystem>(engine->GetClock());
    engine->AddSystem<AudioSystem>(options.audio ? std::move(options.audio)
                                                 : std::make_unique<SilentAudioBackend>());
    // Before the scene loads: canvas scalers read the screen size when they are enabled.
    engine->AddSystem<RenderSystem>(*engine, std::move(options.renderer));
    return {OpenStatus::Opened, std::unique_ptr<GameHost>(new GameHost(std::move(engine)))};
}

bool GameHost::LoadScene(std::string_view path) {
    if (engine->LoadScene(path)) {
        return true;
    }
    spdlog::error("The scene template {} is missing or unreadable; nothing to play", path);
    return false;
}

} // namespace engine
