#pragma once

namespace engine {

// Registers the drawing components (canvas scaler, images, texts, masks, layout groups, fitters,
// lines) by name, so that templates can use them. Canvas and CanvasGroup are the engine's own.
void RegisterRenderComponents();

} // namespace engine
