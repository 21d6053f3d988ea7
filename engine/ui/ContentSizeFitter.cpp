/*
 * Fits a rectangle to its content on the axes set to PreferredSize. The first source found wins,
 * in the order layout group, text, sprite; with none, or without a rectangle, nothing changes.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

#include <optional>

namespace engine {

namespace {

std::optional<Vector2> PreferredContentSize(const Object& object) {
    if (const auto* group = object.GetComponent<LayoutGroup>()) {
        return group->PreferredSize();
    }
    if (const auto* text = object.GetComponent<Text>()) {
        return text->PreferredSize();
    }
    if (const auto* image = object.GetComponent<Image>(); image != nullptr && image->sprite) {
        return image->sprite->size;
    }
    return std::nullopt;
}

} // namespace

void ContentSizeFitter::ApplySize() {
    Object& object = Owner();
    const auto preferred = PreferredContentSize(object);
    if (!preferred || !object.IsRect()) {
        return;
    }
    RectTransform& rect = *object.Rect();
    const Vector2 parentSize = object.Parent() != nullptr ? object.Parent()->RectSize() : Vector2{};
    // The anchors already span part of the parent, and sizeDelta adds to that span. In a parent
    // 400 wide, anchors 0.25 and 0.75 span 200, so a preferred width of 260 stores 60.
    const Vector2 fromAnchors = parentSize.Scale(rect.anchorMax - rect.anchorMin);
    if (horizontalFit == FitMode::PreferredSize) {
        rect.sizeDelta.x = preferred->x - fromAnchors.x;
    }
    if (verticalFit == FitMode::PreferredSize) {
        rect.sizeDelta.y = preferred->y - fromAnchors.y;
    }
}

} // namespace engine
