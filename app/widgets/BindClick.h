#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Object.h"

#include <string_view>

// Subscribes `action` to the click of the button (a plain or a press-scale one) at `path`
// below `root`; a missing child or button is logged once. Returns the button's object.
engine::Object* BindClick(const engine::Object& root, std::string_view path,
                          const engine::Callback<>& action);
