#include "engine/host/EngineComponents.h"

#include "engine/clip/RegisterAnimationComponents.h"
#include "engine/events/RegisterInputComponents.h"
#include "engine/render/RegisterRenderComponents.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void RegisterEngineComponents() {
    auto& registry = ComponentRegistry::Global();
    registry.Register<Canvas>("Canvas");
    registry.Register<CanvasGroup>("CanvasGroup");
    RegisterAnimationComponents();
    RegisterRenderComponents();
    RegisterInputComponents();
}

} // namespace engine
