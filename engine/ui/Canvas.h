#pragma once

#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

// Marks the root of a tree of UI objects. Canvases draw in order of `sortingOrder` (then in
// scene order), so a canvas with a higher order, such as the one of the loading and terms
// screens, stays above ordinary screens and is hit first.
class Canvas final : public Component {
public:
    int sortingOrder = 0;

    static void DescribeFields(FieldList<Canvas>& fields) {
        fields.Field("sortingOrder", &Canvas::sortingOrder);
    }
};

} // namespace engine
