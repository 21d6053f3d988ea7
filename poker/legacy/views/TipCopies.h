#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

#include <string_view>
#include <vector>

namespace engine {
class Object;
}

// The result tips the older multi-hand and multi-strike screens put over their rows: copies of a tip
// template under a parent, each placed at a row and showing its text in "TipText", until cleared.
class TipCopies final {
public:
    // The copy shown, or null (logged) when the template cannot be made.
    engine::Object* Show(std::string_view tipTemplate, engine::Object& parent, engine::Vector2 worldPosition,
                         std::string_view text);
    void Clear();
    int Count() const { return static_cast<int>(copies.size()); }

private:
    std::vector<engine::Ref<engine::Object>> copies;
};
