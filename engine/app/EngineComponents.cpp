/*
 * Enters the engine's own UI components in the global component registry, each under its class
 * name.
 */
#include "engine/app/EngineComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void RegisterEngineComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
}

} // namespace engine
