#include "engine/ui/Graphic.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool RectContainsScreenPoint(const Object& object, Vector2 screenPoint) {
    if (!object.IsRect()) {
        return false;
    }
    const Vector2 local = object.InverseTransformPoint(screenPoint);
    const Vector2 min = object.RectMin();
    const Vector2 max = min + object.RectSize();
    return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

bool Graphic::HitTest(Vector2 screenPoint) const {
    return RectContainsScreenPoint(Owner(), screenPoint);
}

Color Graphic::DrawColor() const {
    return color.WithAlpha(color.a * CanvasGroup::EffectiveAlpha(Owner()));
}

} // namespace engine
