/*
 * Scrolls a content rectangle inside a viewport by changing the content's local position.
 * Measurements and limits are worked out in the viewport's local space, so rotation or scale of
 * either object is handled by the conversions in ContentBounds and MoveContent. Drag events move
 * the content directly, while Update samples its speed during a drag and lets it coast afterwards.
 * Drags, coasting and the normalised setters all end in MoveContent, which raises the change
 * event.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/host/Engine.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

// This overload returns a reference so that one component can be assigned in the per-axis loops;
// the const one below only reads.
float& Axis(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

float Axis(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// Below this the content is where it should be; float noise must not raise change events.
constexpr float epsilon = 0.001f;

// Below this speed (viewport units per second) coasting content stops.
constexpr float restingSpeed = 1;

} // namespace

void ScrollRect::DescribeFields(FieldList<ScrollRect>& fields) {
    fields.Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("inertia", &ScrollRect::inertia)
        .Field("decelerationRate", &ScrollRect::decelerationRate);
}

const Object& ScrollRect::View() const {
    const Object* view = viewport.Get();
    return view != nullptr ? *view : Owner();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const Object& view = View();
    return {view.RectMin(), view.RectMin() + view.RectSize()};
}

// Maps the content's corners through world space into the viewport's space and boxes them. The
// result is empty when there is no content or it has no rectangle, and callers use that as their
// check before touching the content.
std::optional<ScrollRect::Bounds> ScrollRect::ContentBounds() const {
    const Object* moved = content.Get();
    if (moved == nullptr || !moved->IsRect()) {
        return std::nullopt;
    }
    const Vector2 low = moved->RectMin();
    const Vector2 high = low + moved->RectSize();
    const Affine2 toView = View().LocalToWorld().Inverse() * moved->LocalToWorld();
    const std::array corners{toView.Apply(low), toView.Apply({high.x, low.y}), toView.Apply(high),
                             toView.Apply({low.x, high.y})};
    Bounds bounds{corners[0], corners[0]};
    for (const Vector2& c : corners) {
        bounds.min = {std::min(bounds.min.x, c.x), std::min(bounds.min.y, c.y)};
        bounds.max = {std::max(bounds.max.x, c.x), std::max(bounds.max.y, c.y)};
    }
    return bounds;
}

Vector2 ScrollRect::Masked(Vector2 value) const {
    return {horizontal ? value.x : 0, vertical ? value.y : 0};
}

// Dereferences the content unchecked, so call it only with bounds that ContentBounds returned.
// With a view of 0..100, content at 0..300 and a delta of 20, the low edge would land at 20, so
// the offset is -20.
Vector2 ScrollRect::ClampOffset(Bounds bounds, Vector2 delta) const {
    const Bounds view = ViewBounds();
    const Vector2 pivot = content->Rect()->pivot;
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        if ((axis == 0 && !horizontal) || (axis == 1 && !vertical)) {
            continue;
        }
        float low = Axis(bounds.min, axis) + Axis(delta, axis);
        float high = Axis(bounds.max, axis) + Axis(delta, axis);
        // Content smaller than the view keeps to the side its pivot is on.
        const float excess = (Axis(view.max, axis) - Axis(view.min, axis)) - (high - low);
        // Widening the box to the view's size lets the edge tests below align small content too.
        // Content at 0..40 in a view of 0..100 with pivot 0.5 has an excess of 60 and becomes
        // -30..70; the offset of 30 then centres it at 30..70.
        if (excess > 0) {
            low -= excess * Axis(pivot, axis);
            high += excess * (1 - Axis(pivot, axis));
        }
        if (Axis(view.min, axis) - low < -epsilon) {
            Axis(offset, axis) = Axis(view.min, axis) - low;
        } else if (Axis(view.max, axis) - high > epsilon) {
            Axis(offset, axis) = Axis(view.max, axis) - high;
        }
    }
    return offset;
}

void ScrollRect::MoveContent(Vector2 viewDelta) {
    Object* moved = content.Get();
    if (moved == nullptr || (std::abs(viewDelta.x) < epsilon && std::abs(viewDelta.y) < epsilon)) {
        return;
    }
    // The delta is a direction, not a point, so it is converted without translation: from the
    // viewport to world space, then into the parent's space, where the local position is
    // expressed.
    const Vector2 world = View().LocalToWorld().ApplyVector(viewDelta);
    const Object* parent = moved->Parent();
    const Vector2 local = parent != nullptr ? parent->LocalToWorld().Inverse().ApplyVector(world) : world;
    moved->SetLocalPosition(moved->LocalPosition() + local);
    // Raised after the move, so listeners receive the new position.
    onValueChanged.Raise(NormalizedPosition());
}

float ScrollRect::NormalizedAxis(int axis) const {
    const auto bounds = ContentBounds();
    if (!bounds) {
        return 0;
    }
    const Bounds view = ViewBounds();
    const float hidden =
        (Axis(bounds->max, axis) - Axis(bounds->min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
    // Content that fits has no scroll range, and dividing by it would fail or flip the sign, so
    // the answer is just one end or the other.
    if (hidden <= 0) {
        return Axis(view.min, axis) > Axis(bounds->min, axis) ? 1.0f : 0.0f;
    }
    return (Axis(view.min, axis) - Axis(bounds->min, axis)) / hidden;
}

// The inverse of NormalizedAxis: for the same view and 300 wide content, 0.25 puts the content's
// low edge at 0 - 0.25 * 200 = -50. It works on an axis even when dragging along it is switched
// off.
void ScrollRect::SetNormalizedAxis(int axis, float value) {
    const auto bounds = ContentBounds();
    // A NaN would pass through std::clamp and end up in the content's position.
    if (!bounds || !std::isfinite(value)) {
        return;
    }
    const Bounds view = ViewBounds();
    const float hidden =
        (Axis(bounds->max, axis) - Axis(bounds->min, axis)) - (Axis(view.max, axis) - Axis(view.min, axis));
    const float desiredMin = Axis(view.min, axis) - std::clamp(value, 0.0f, 1.0f) * std::max(hidden, 0.0f);
    Vector2 delta;
    Axis(delta, axis) = desiredMin - Axis(bounds->min, axis);
    MoveContent(delta);
}

// Each axis is moved separately, so listeners may be called twice, the first time with only x
// updated.
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedAxis(0, value.x);
    SetNormalizedAxis(1, value.y);
}

// Stops coasting content before a drag has begun.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& event) {
    if (event.button == 0) {
        velocity = {};
    }
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    const auto bounds = ContentBounds();
    if (event.button != 0 || !bounds) {
        return;
    }
    dragging = true;
    // From the press, not from where the drag threshold was passed: the content stays under the finger.
    dragStartPointer = View().InverseTransformPoint(event.pressPosition);
    // Resetting previousContent as well makes the first speed sample cover only movement from here
    // on.
    dragStartContent = previousContent = bounds->min;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    const auto bounds = ContentBounds();
    if (event.button != 0 || !dragging || !bounds) {
        return;
    }
    const Vector2 pointer = View().InverseTransformPoint(event.position);
    // The target is measured from the drag's start rather than added up per event, so a pointer
    // that overshoots an edge must come back by the same amount before the content follows again.
    const Vector2 delta = Masked(dragStartContent + (pointer - dragStartPointer) - bounds->min);
    MoveContent(delta + ClampOffset(*bounds, delta));
}

void ScrollRect::OnEndDrag(PointerEventData& event) {
    if (event.button == 0) {
        dragging = false;
    }
}

// Runs on unscaled time, so scrolling does not depend on the game's time scale. A zero step is
// skipped because the speed is a division by it.
void ScrollRect::Update() {
    const double deltaTime = Engine::Current().GetClock().UnscaledDeltaTime();
    const auto bounds = ContentBounds();
    if (!bounds || deltaTime <= 0) {
        return;
    }
    if (dragging) {
        const Vector2 instant = (bounds->min - previousContent) / static_cast<float>(deltaTime);
        // Blends towards the latest speed to smooth out jitter: a 0.02 s frame takes 20 percent of
        // the new sample, and frames of 0.1 s or more take it whole. Holding still before release
        // therefore lets the speed fade.
        velocity = Vector2::Lerp(velocity, instant, std::min(1.0f, static_cast<float>(deltaTime) * 10));
    } else {
        MoveContent(ClampOffset(*bounds, {})); // content that shrank or moved stays within the view
        Coast(deltaTime);
    }
    // Read again because the moves above have changed the bounds.
    previousContent = ContentBounds()->min;
}

void ScrollRect::Coast(double deltaTime) {
    if (!inertia) {
        velocity = {};
        return;
    }
    // Raising the rate to the elapsed time makes the slowdown independent of frame rate: at 0.135,
    // a speed of 1000 is down to 135 after one second however many frames that took.
    velocity = Masked(velocity * static_cast<float>(std::pow(decelerationRate, deltaTime)));
    for (int axis = 0; axis < 2; ++axis) {
        // Exponential decay alone would only creep towards zero, raising change events for
        // movement nobody can see.
        if (std::abs(Axis(velocity, axis)) < restingSpeed) {
            Axis(velocity, axis) = 0;
        }
    }
    const auto bounds = ContentBounds();
    if (velocity == Vector2::Zero() || !bounds) {
        return;
    }
    const Vector2 delta = velocity * static_cast<float>(deltaTime);
    // A non-zero offset means this step would cross an edge; adding it to the delta lands the
    // content on that edge.
    const Vector2 offset = ClampOffset(*bounds, delta);
    for (int axis = 0; axis < 2; ++axis) {
        if (Axis(offset, axis) != 0) {
            Axis(velocity, axis) = 0; // reached an edge
        }
    }
    MoveContent(delta + offset);
}

// Ends any drag or coasting so that neither resumes when the component is enabled again.
void ScrollRect::OnDisable() {
    dragging = false;
    velocity = {};
}

} // namespace engine
