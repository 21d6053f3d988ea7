/*
 * Keeps at most one registered toggle on by calling back into Toggle::Set, which in turn calls
 * TurnOthersOff. Members drops references that no longer resolve, and the loops walk that copy,
 * not the list itself.
 */
#include "engine/ui/ToggleGroup.h"

#include "engine/ui/Toggle.h"

#include <algorithm>

namespace engine {

std::vector<Toggle*> ToggleGroup::Members() const {
    std::vector<Toggle*> members;
    for (const Ref<Toggle>& ref : toggles) {
        if (Toggle* toggle = ref.Get()) {
            members.push_back(toggle);
        }
    }
    return members;
}

bool ToggleGroup::AnyTogglesOn() const {
    const auto members = Members();
    return std::any_of(members.begin(), members.end(), [](const Toggle* t) { return t->IsOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on = Members();
    std::erase_if(on, [](const Toggle* t) { return !t->IsOn(); });
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool allowed = allowSwitchOff;
    // Set refuses to turn off the last toggle that is on, so the rule is lifted for the loop and
    // then put back.
    allowSwitchOff = true;
    for (Toggle* toggle : Members()) {
        toggle->Set(false, notify);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::Start() {
    const auto members = Members();
    if (!allowSwitchOff && !members.empty() && !AnyTogglesOn()) {
        members.front()->SetIsOn(true);
    }
}

void ToggleGroup::Register(Toggle& toggle) {
    const Ref<Toggle> ref(&toggle);
    if (std::find(toggles.begin(), toggles.end(), ref) == toggles.end()) {
        toggles.push_back(ref);
    }
    // A toggle that joins while on wins over the one that was on before.
    if (toggle.IsOn()) {
        TurnOthersOff(toggle, true);
    }
}

void ToggleGroup::Unregister(const Toggle& toggle) {
    std::erase_if(toggles, [&](const Ref<Toggle>& ref) { return ref.Get() == &toggle || !ref; });
}

void ToggleGroup::TurnOthersOff(const Toggle& kept, bool notify) {
    const bool allowed = allowSwitchOff;
    // When B is turned on while A is on, B still counts as off here, so without this A would be
    // refused as the last one on.
    allowSwitchOff = true;
    for (Toggle* toggle : Members()) {
        if (toggle != &kept) {
            toggle->Set(false, notify);
        }
    }
    allowSwitchOff = allowed;
}

} // namespace engine
