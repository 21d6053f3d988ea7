#pragma once

#include "engine/core/Component.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its object's rectangle to what it holds: the preferred size of a layout group on the
// object, else of its text, else its image's sprite.
class ContentSizeFitter final : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    static void DescribeFields(FieldList<ContentSizeFitter>& fields) {
        fields.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
            .Field("verticalFit", &ContentSizeFitter::verticalFit);
    }

    void ApplySize();
};

} // namespace engine
