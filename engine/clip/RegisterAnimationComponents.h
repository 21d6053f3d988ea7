#pragma once

namespace engine {

// Registers the clip component types with the global component registry, for templates.
void RegisterAnimationComponents();

} // namespace engine
