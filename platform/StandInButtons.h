#pragma once

#include "engine/callback/Callback.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace engine {
class Object;
class Text;
} // namespace engine

// Lookups the stand-ins' panels share: a button to bind and a text to fill, each a child the
// panel's template must hold.
struct StandInButtons final {
    static void Bind(const engine::Object& root, std::string_view path, const engine::Callback<>& handler);
    static engine::Ref<engine::Text> TextAt(const engine::Object& root, std::string_view path);
};
