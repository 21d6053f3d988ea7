/*
 * Computes the screen-aligned rectangle that confines the drawing of an object, by intersecting
 * the bounds of the enabled masks on the object and its ancestors.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/Object.h"

#include <algorithm>
#include <array>

namespace engine {

FloatRect RectMask::ScreenRect() const {
    const Object& object = Owner();
    const Vector2 min = object.RectMin();
    const Vector2 max = min + object.RectSize();
    const Affine2 toScreen = object.LocalToWorld();
    // All four corners are needed because a rotated rectangle's extremes can lie on any of them: a
    // 100 by 100 square turned 45 degrees gets bounds about 141 wide.
    const std::array<Vector2, 4> corners{toScreen.Apply(min), toScreen.Apply({min.x, max.y}),
                                         toScreen.Apply(max), toScreen.Apply({max.x, min.y})};
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return FloatRect::FromCorners(low, high);
}

std::optional<FloatRect> RectMask::ClipArea(const Object& object) {
    std::optional<FloatRect> area;
    for (const Object* o = &object; o != nullptr; o = o->Parent()) {
        const RectMask* mask = o->GetComponent<RectMask>();
        if (mask != nullptr && mask->Enabled()) {
            // The first mask found sets the area, since an empty optional means unclipped.
            area = area ? area->Intersect(mask->ScreenRect()) : mask->ScreenRect();
        }
    }
    return area;
}

} // namespace engine
