#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The JSON value of the engine, declared only, so that a header can name it without pulling in
// the JSON library; a file that reads or builds values includes engine/json/Json.h. Keeps
// members in insertion order, so written text lists them as they were added.
using JsonValue = nlohmann::ordered_json;

} // namespace engine
