/*
 * Keeps a number within a range and shows it through the horizontal anchors of a fill and a handle
 * rectangle. Pointer events are converted to a fraction of the drag area's width, which
 * SetNormalizedValue maps onto the range and passes to Set. Set clamps the value, refreshes the
 * anchors and then notifies listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace engine {

void Slider::DescribeFields(FieldList<Slider>& fields) {
    // Brings in the base widget's fields, such as its colours, ahead of the slider's own.
    fields.Inherit<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("value", &Slider::value)
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect);
}

float Slider::ClampValue(float candidate) const {
    // std::clamp needs its bounds in order, so sorting them allows a reversed range such as 10 to
    // 0.
    float clamped = std::clamp(candidate, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) {
        clamped = std::round(clamped);
    }
    return clamped;
}

float Slider::NormalizedValue() const {
    if (minValue == maxValue) {
        return 0;
    }
    // Works for reversed ranges too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25.
    return std::clamp((Value() - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::Set(float newValue, bool notify) {
    if (!std::isfinite(newValue)) {
        spdlog::warn("Slider {}: ignoring the value {}", Owner().Path(), newValue);
        return;
    }
    // Compares clamped values, so pushing further past an end raises no event.
    const float previous = Value();
    value = ClampValue(newValue);
    UpdateVisuals();
    if (notify && value != previous) {
        onValueChanged.Raise(value);
    }
}

void Slider::UpdateVisuals() const {
    const float fraction = NormalizedValue();
    if (Object* fill = fillRect.Get(); fill != nullptr && fill->IsRect()) {
        fill->Rect()->anchorMin.x = 0;
        fill->Rect()->anchorMax.x = fraction;
    }
    if (Object* handle = handleRect.Get(); handle != nullptr && handle->IsRect()) {
        handle->Rect()->anchorMin.x = handle->Rect()->anchorMax.x = fraction;
    }
}

Object* Slider::DragArea() const {
    if (const Object* handle = handleRect.Get()) {
        return handle->Parent();
    }
    const Object* fill = fillRect.Get();
    return fill != nullptr ? fill->Parent() : nullptr;
}

void Slider::FollowPointer(Vector2 screenPoint) {
    const Object* area = DragArea();
    // An area without width cannot give a fraction, as it would be the divisor below.
    if (area == nullptr || area->RectSize().x <= 0) {
        return;
    }
    const float x = area->InverseTransformPoint(screenPoint).x - handleOffset;
    // With the area's left edge at -50 and a width of 200, x = 0 gives 0.25.
    SetNormalizedValue((x - area->RectMin().x) / area->RectSize().x);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    if (!Accepts(event)) {
        return;
    }
    // Clears the offset of an earlier handle press, so a press on the bar puts the value right
    // under the pointer.
    handleOffset = 0;
    const Object* handle = handleRect.Get();
    const Object* area = DragArea();
    if (handle != nullptr && area != nullptr && RectContainsScreenPoint(*handle, event.position)) {
        const Vector2 handleCentre = handle->TransformPoint(handle->RectMin() + handle->RectSize() * 0.5f);
        // Both points are taken in the area's space, matching FollowPointer. Pressing at 43 on a
        // handle centred at 40 stores 3, so dragging to 63 puts the centre at 60; the press itself
        // leaves the value alone.
        handleOffset =
            area->InverseTransformPoint(event.position).x - area->InverseTransformPoint(handleCentre).x;
        return;
    }
    FollowPointer(event.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& event) {
    // Lets the handle follow from the first small movement.
    event.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& event) {
    // Checked on each event, so the slider stops following once it is made non-interactable in
    // mid-drag.
    if (Accepts(event)) {
        FollowPointer(event.position);
    }
}

void Slider::Awake() {
    Selectable::Awake();
    // Corrects a loaded value without raising the event; a non-finite one falls back to minValue.
    value = ClampValue(std::isfinite(value) ? value : minValue);
    UpdateVisuals();
}

void Slider::OnEnable() {
    UpdateVisuals();
}

} // namespace engine
