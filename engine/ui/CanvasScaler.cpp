/*
 * Sizes the owner's rectangle in layout units and scales it back up to cover the window. OnEnable
 * applies the current screen size, and Apply takes its factor from ScaleFactor.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/Object.h"
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CanvasScaler::DescribeFields(FieldList<CanvasScaler>& fields) {
    fields.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

void CanvasScaler::OnEnable() {
    Apply(Screen::Size());
}

float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
    // Guards the divisions and logarithms below; such sizes give a neutral factor.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenSize.x <= 0 || screenSize.y <= 0) {
        return 1;
    }
    const float byWidth = screenSize.x / referenceResolution.x;
    const float byHeight = screenSize.y / referenceResolution.y;
    if (screenMatchMode == ScreenMatchMode::Expand) {
        return std::min(byWidth, byHeight);
    }
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Averaging logarithms makes doubling and halving cancel: factors 2 and 0.5 at match 0.5 give
    // 1, where a plain average gives 1.25.
    return std::exp2(std::lerp(std::log2(byWidth), std::log2(byHeight), match));
}

void CanvasScaler::Apply(Vector2 screenSize) {
    if (screenSize.x <= 0 || screenSize.y <= 0) {
        return; // a minimised window keeps the last layout
    }
    Object& root = Owner();
    const float scale = ScaleFactor(screenSize);
    const Vector2 parentScale = root.Parent() != nullptr ? root.Parent()->LossyScale() : Vector2::One();
    RectTransform& rect = root.EnsureRect();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0.5f, 0.5f};
    // With a 1600x900 window, an 800x600 reference and Expand, the scale is 1.5 and the size about
    // 1067x600.
    rect.sizeDelta = screenSize / scale;
    // Dividing by the parent's scale cancels it, so the factor alone remains in world space; a
    // zero parent axis is not divided by.
    root.SetLocalScale({parentScale.x != 0 ? scale / parentScale.x : scale,
                        parentScale.y != 0 ? scale / parentScale.y : scale});
    root.SetLocalRotation(0);
    root.SetWorldPosition(screenSize / 2);
}

} // namespace engine
