#pragma once

namespace engine {

// Registers the interactive widgets (Selectable, Button, Toggle, ToggleGroup, Slider,
// InputField, ScrollRect, ScrollSnap) in ComponentRegistry::Global(), for templates.
void RegisterInputComponents();

} // namespace engine
