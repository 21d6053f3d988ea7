/*
 * Turns pointer events and the interactable flags into one of four states and writes that state's
 * colour to the target graphic's tint. The handlers only record whether the pointer is inside or
 * down; CurrentState derives the state afresh each time, so there is no stored state to fall out
 * of step.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void Selectable::DescribeFields(FieldList<Selectable>& fields) {
    fields.Field("interactable", &Selectable::interactable)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::IsInteractable(Owner());
}

// The order sets the priority: disabled hides a press, and a press hides hovering. A press held
// while the pointer slides off still counts as pressed until release.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) {
        return State::Disabled;
    }
    if (pointerDown) {
        return State::Pressed;
    }
    return pointerInside ? State::Highlighted : State::Normal;
}

bool Selectable::Accepts(const PointerEventData& event) const {
    return event.button == 0 && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::OnPointerDown(PointerEventData& event) {
    if (Accepts(event)) {
        pointerDown = true;
        ApplyState();
    }
}

void Selectable::OnPointerUp(PointerEventData& event) {
    // Unlike the press, the release is not checked with Accepts, so a widget disabled while held
    // does not stay pressed.
    if (event.button == 0) {
        pointerDown = false;
        ApplyState();
    }
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
    ApplyState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
    ApplyState();
}

void Selectable::Awake() {
    if (!targetGraphic) {
        targetGraphic = Ref<Graphic>(Owner().GetComponent<Graphic>());
    }
    ApplyState();
}

void Selectable::OnDisable() {
    // Forgets the pointer so that a stale hover or press does not show on enabling. The normal
    // colour is set directly because ApplyState could choose the disabled one.
    pointerInside = pointerDown = false;
    if (Graphic* graphic = targetGraphic.Get()) {
        graphic->tint = normalColor;
    }
}

void Selectable::Update() {
    ApplyState();
}

void Selectable::ApplyState() {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) {
        return;
    }
    switch (CurrentState()) {
    case State::Normal:
        graphic->tint = normalColor;
        break;
    case State::Highlighted:
        graphic->tint = highlightedColor;
        break;
    case State::Pressed:
        graphic->tint = pressedColor;
        break;
    case State::Disabled:
        graphic->tint = disabledColor;
        break;
    }
}

} // namespace engine
