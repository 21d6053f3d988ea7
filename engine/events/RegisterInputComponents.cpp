/*
 * Ties each widget class to a text name in the global registry, the same one Engine::Instantiate
 * hands to TemplateBuilder.
 */
#include "engine/events/RegisterInputComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void RegisterInputComponents() {
    ComponentRegistry& registry = ComponentRegistry::Global();
    // The text is independent of the C++ class name, so renaming a class does not change the name
    // it is registered under.
    registry.Register<Selectable>("Selectable");
    registry.Register<Button>("Button");
    registry.Register<Toggle>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider>("Slider");
    registry.Register<InputField>("InputField");
    registry.Register<ScrollRect>("ScrollRect");
    registry.Register<ScrollSnap>("ScrollSnap");
}

} // namespace engine
