/*
 * Gathers the UI and animation registrations into one call, made before any scene loads.
 */
#include "engine/host/EngineComponents.h"

#include "engine/clip/RegisterAnimationComponents.h"
#include "engine/ui/RegisterUiComponents.h"

namespace engine {

void RegisterEngineComponents() {
    RegisterUiComponents();
    RegisterAnimationComponents();
}

} // namespace engine
