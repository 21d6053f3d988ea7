#pragma once

#include "engine/callback/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

// An on/off switch: a click flips it, its checkmark object is shown while it is on, and each
// change raises onValueChanged. In a group that allows no switching off, a click on the toggle
// that is on leaves it on.
class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Ref<Object> checkmark;
    Event<bool> onValueChanged;

    static void DescribeFields(FieldList<Toggle>& fields);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Keeps the checkmark in step even when it was assigned after the toggle woke.
    void Update() override;

private:
    friend class ToggleGroup;

    void Set(bool value, bool notify);
    void ShowCheckmark() const;

    bool isOn = false;
    Ref<ToggleGroup> group;
};

} // namespace engine
