/*
 * Registers a small group of button, color and UI effect components with the global registry under
 * their class names, so that a larger registration function can add them with one call.
 */
#include "app/RegisterAppEffectComponents.h"

#include "app/AnimButton.h"
#include "app/ChangeChildColor.h"
#include "app/ColorAnimation.h"
#include "app/UIAnimation.h"
#include "engine/resources/ComponentRegistry.h"

void RegisterAppEffectComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<AnimButton>("AnimButton");
    registry.Register<ChangeChildColor>("ChangeChildColor");
    registry.Register<ColorAnimation>("ColorAnimation");
    registry.Register<UIAnimation>("UIAnimation");
}
