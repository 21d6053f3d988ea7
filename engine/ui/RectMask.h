#pragma once

#include "engine/core/Component.h"
#include "engine/render/FloatRect.h"
#include "engine/resources/ComponentRegistry.h"

#include <optional>

namespace engine {

class Object;

// Clips the drawing of its object and everything below it to the object's rectangle (its
// screen-space bounds), as scroll views need. Clipped-away parts are not hit by the pointer.
class RectMask final : public Component {
public:
    // The screen-space bounds of the object's rectangle.
    FloatRect ScreenRect() const;

    // The area that drawing on `object` is clipped to: the common part of every enabled mask
    // on it and above it; none when no mask applies.
    static std::optional<FloatRect> ClipArea(const Object& object);
};

} // namespace engine
