#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/render/Screen.h"
#include "engine/resources/ComponentRegistry.h"

namespace engine {

enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

// Placed on the root canvas: scales and places it so that its world space is window pixels
// (origin bottom left) while it lays out at the reference resolution. Expand (the default)
// keeps the whole reference area visible; MatchWidthOrHeight blends, in log space, between
// fitting the width (0) and fitting the height (1). It follows the window as it is resized.
class CanvasScaler final : public Component {
public:
    Vector2 referenceResolution = Screen::referenceResolution;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    float matchWidthOrHeight = 0;

    static void DescribeFields(FieldList<CanvasScaler>& fields);

    float ScaleFactor(Vector2 screenSize) const;
    void Apply(Vector2 screenSize);

protected:
    void OnEnable() override;
};

} // namespace engine
