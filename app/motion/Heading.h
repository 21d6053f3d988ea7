#pragma once

#include "engine/math/Vector2.h"

#include <optional>

namespace engine {
class Object;
}

// Turning decorations into their direction of travel, and timing their legs.
namespace Heading {

// The local rotation (degrees) that points the object's x axis along a world direction; none
// for a zero direction, so the object keeps its facing.
std::optional<float> LocalRotationAlong(const engine::Object& object, engine::Vector2 worldDirection);

// A leg's duration: at least the current frame (a nominal frame when time stands), so a
// speed is never a division by zero.
double AtLeastAFrame(double seconds);

} // namespace Heading
