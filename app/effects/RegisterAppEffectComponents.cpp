/*
 * Maps four class names to their component types in the global registry; LerpNumber,
 * TextNumberLerp and TextPrint are not among them, as their static calls attach them from code.
 */
#include "app/effects/RegisterAppEffectComponents.h"

#include "app/effects/ChangeChildColor.h"
#include "app/effects/ColorAnimation.h"
#include "app/effects/UIAnimation.h"
#include "app/widgets/AnimButton.h"
#include "engine/resources/ComponentRegistry.h"

void RegisterAppEffectComponents() {
    engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
    registry.Register<AnimButton>("AnimButton");
    registry.Register<ChangeChildColor>("ChangeChildColor");
    registry.Register<ColorAnimation>("ColorAnimation");
    registry.Register<UIAnimation>("UIAnimation");
}
