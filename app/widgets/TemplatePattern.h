#pragma once

#include "engine/core/Object.h"

#include <string_view>

// Copies of the objects a screen template holds as patterns (icons, effects, balls, cells).
// A copy is built again from the pattern's own node of the template, following nested
// templates, so it looks as the template has it whatever the pattern shows now.
class TemplatePattern final {
public:
    TemplatePattern() = delete;

    // A copy of `pattern` under `parent`, keeping the node's local layout; none (logged) when
    // `pattern` does not lie inside an instance of `templatePath`.
    static engine::Object* Copy(const engine::Object& pattern, engine::Object& parent,
                                std::string_view templatePath);
    // A copy of the node at `nodePath` below the root of `templatePath`.
    static engine::Object* CopyNode(std::string_view templatePath, std::string_view nodePath,
                                    engine::Object& parent);
    // Destroys a copy `seconds` from now; the call is the copy's own, so it drops with it.
    static void DestroyAfter(engine::Object* copy, double seconds);
};
