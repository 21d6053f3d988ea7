#pragma once

namespace engine {

// Registers by name every UI component type that templates may carry: canvases, graphics,
// layout, and the selectable controls.
void RegisterUiComponents();

} // namespace engine
