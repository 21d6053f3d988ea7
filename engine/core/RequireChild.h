#pragma once

#include "engine/core/Object.h"

#include <string_view>

namespace engine {

// Finds a child that a controller's template must hold, by its path below root. A missing one
// is logged once per root and path, so a broken template is named instead of leaving a screen
// silently without its button.
Object* RequireChild(const Object& root, std::string_view path);

} // namespace engine
