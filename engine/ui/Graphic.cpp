/*
 * Tests pointer hits on a graphic and works out its drawn colour. HitTest rejects by flag and mask
 * before the rectangle test, and DrawColor builds on DrawTint.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace engine {

bool RectContainsScreenPoint(const Object& object, Vector2 screenPoint) {
    if (!object.IsRect()) {
        return false;
    }
    // In local space the rectangle is axis-aligned, so four comparisons suffice; points on the
    // edges count as inside.
    const Vector2 local = object.InverseTransformPoint(screenPoint);
    const Vector2 min = object.RectMin();
    const Vector2 max = min + object.RectSize();
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    if (!raycastTarget) {
        return false;
    }
    // What a mask clips away is not shown, so it cannot be pressed either.
    if (const auto clip = RectMask::ClipArea(Owner()); clip && !clip->Contains(screenPoint)) {
        return false;
    }
    return RectContainsScreenPoint(Owner(), screenPoint);
}

Color Graphic::DrawTint() const {
    // A tint alpha of 0.5 under groups that combine to 0.5 yields 0.25.
    return tint.WithAlpha(tint.a * CanvasGroup::EffectiveAlpha(Owner()));
}

Color Graphic::DrawColor() const {
    return color * DrawTint();
}

} // namespace engine
