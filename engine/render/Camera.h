#pragma once

#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

// An orthographic view's size: half the height of the world it shows. The canvas already maps
// world space to window pixels, so screen and world coincide and nothing draws through it; it
// holds what components that fit a view to the screen adjust.
class Camera final : public Component {
public:
    float orthographicSize = 5;

    static void DescribeFields(FieldList<Camera>& fields) {
        fields.Field("orthographicSize", &Camera::orthographicSize);
    }
};

} // namespace engine
