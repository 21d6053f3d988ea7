#pragma once

namespace engine {

// Registers every component type of the engine by name, so templates can use them.
void RegisterEngineComponents();

} // namespace engine
