#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
} // namespace engine

// Shows a value on a label that a screen holds but may have lost; a label that is gone is skipped.
void SetText(const engine::Ref<engine::Text>& label, std::string value);
// On the first text at or below `object`, inactive ones included; none is skipped.
void SetText(engine::Object* object, std::string value);
// On the text of the child at `path` below `root`; a missing child or text is logged once.
void SetText(const engine::Object& root, std::string_view path, std::string value);
