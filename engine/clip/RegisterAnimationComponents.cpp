/*
 * Makes the Animation type known to the global registry under the string "Animation".
 */
#include "engine/clip/RegisterAnimationComponents.h"

#include "engine/clip/Animation.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

void RegisterAnimationComponents() {
    ComponentRegistry::Global().Register<Animation>("Animation");
}

} // namespace engine
