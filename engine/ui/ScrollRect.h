#pragma once

#include "engine/callback/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/PointerEvents.h"
#include "engine/resources/ComponentRegistry.h"

#include <optional>

namespace engine {

// A scroll view: dragging moves the content rectangle within the viewport (its own rectangle
// when no viewport is set), along the enabled axes, never past the content's edges. Released
// content coasts on with its drag speed, slowing by decelerationRate per second. The
// normalised position is 0 at the left and bottom ends and 1 at the right and top ends; each
// move raises onValueChanged with it.
class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler {
public:
    Ref<Object> content;
    Ref<Object> viewport;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<Vector2> onValueChanged;

    static void DescribeFields(FieldList<ScrollRect>& fields);

    Vector2 NormalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedAxis(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedAxis(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedAxis(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedAxis(1, value); }
    // Speed of the content in viewport units per second.
    Vector2 Velocity() const { return velocity; }
    void SetVelocity(Vector2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }
    bool IsDragging() const { return dragging; }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // An axis-aligned box in the viewport's local space.
    struct Bounds {
        Vector2 min;
        Vector2 max;
    };

    const Object& View() const;
    Bounds ViewBounds() const;
    std::optional<Bounds> ContentBounds() const;
    // The move that brings content shifted by `delta` back within the viewport.
    Vector2 ClampOffset(Bounds bounds, Vector2 delta) const;
    Vector2 Masked(Vector2 value) const;
    void MoveContent(Vector2 viewDelta);
    void Coast(double deltaTime);
    float NormalizedAxis(int axis) const;
    void SetNormalizedAxis(int axis, float value);

    Vector2 velocity;
    Vector2 dragStartPointer;
    Vector2 dragStartContent;
    Vector2 previousContent;
    bool dragging = false;
};

} // namespace engine
