/*
 * Clicks and both setters end in Set, which consults the group, stores the value, shows the
 * checkmark and then raises the event. The group lists a toggle only while it is active and
 * enabled, so OnEnable, OnDisable and SetGroup keep that list in step.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::DescribeFields(FieldList<Toggle>& fields) {
    fields.Inherit<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("checkmark", &Toggle::checkmark)
        .Field("group", &Toggle::group);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (ToggleGroup* old = group.Get(); old != nullptr && IsActiveAndEnabled()) {
        old->Unregister(*this);
    }
    group = Ref<ToggleGroup>(value);
    if (value != nullptr && IsActiveAndEnabled()) {
        value->Register(*this);
    }
}

void Toggle::OnPointerClick(PointerEventData& event) {
    if (Accepts(event)) {
        SetIsOn(!isOn);
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group.Get()) {
        g->Register(*this);
    }
    ShowCheckmark();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = group.Get()) {
        g->Unregister(*this);
    }
}

void Toggle::Update() {
    Selectable::Update();
    ShowCheckmark();
}

void Toggle::Set(bool value, bool notify) {
    if (value == isOn) {
        return;
    }
    // An inactive toggle is not bound by its group; conflicts are settled when it registers on
    // being enabled.
    ToggleGroup* g = IsActiveAndEnabled() ? group.Get() : nullptr;
    if (g != nullptr && !value && !g->allowSwitchOff && g->ActiveToggles().size() <= 1) {
        return; // the last toggle on stays on
    }
    if (g != nullptr && value) {
        // The others go off before isOn changes, so their listeners still see this toggle off.
        g->TurnOthersOff(*this, notify);
    }
    isOn = value;
    ShowCheckmark();
    if (notify) {
        onValueChanged.Raise(isOn);
    }
}

void Toggle::ShowCheckmark() const {
    if (Object* mark = checkmark.Get()) {
        mark->SetActive(isOn);
    }
}

} // namespace engine
