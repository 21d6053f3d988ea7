/*
 * Asks the current engine's render system for its size, with a fixed fallback when either is
 * absent.
 */
#include "engine/render/Screen.h"

#include "engine/host/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vector2 Screen::Size() {
    if (Engine::HasCurrent()) {
        if (const auto* system = Engine::Current().GetSystem<RenderSystem>()) {
            return system->ScreenSize();
        }
    }
    return referenceResolution;
}

} // namespace engine
