#pragma once

#include "engine/callback/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A horizontal value bar from minValue (left) to maxValue (right). Pressing it sets the value
// under the pointer and dragging follows the pointer; a press on the handle keeps the handle's
// offset. The fill rectangle's right anchor and the handle's anchors follow the value. With
// wholeNumbers the value is rounded.
class Slider final : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Object> fillRect;
    Ref<Object> handleRect;
    Event<float> onValueChanged;

    static void DescribeFields(FieldList<Slider>& fields);

    float Value() const { return ClampValue(value); }
    void SetValue(float newValue) { Set(newValue, true); }
    void SetValueWithoutNotify(float newValue) { Set(newValue, false); }
    // The value as a fraction of the range, 0 at the left end.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& event) override;
    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    float ClampValue(float candidate) const;
    void Set(float newValue, bool notify);
    void UpdateVisuals() const;
    // The rectangle the pointer is measured against: the handle's parent, else the fill's.
    Object* DragArea() const;
    void FollowPointer(Vector2 screenPoint);

    float value = 0;
    float handleOffset = 0;
};

} // namespace engine
