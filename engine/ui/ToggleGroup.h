#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/resources/ComponentRegistry.h"

#include <vector>

namespace engine {

class Toggle;

// Makes its toggles one-of: turning one on turns the others off first (each reporting its
// change). Unless switching off is allowed, one toggle is always on: the first member is
// turned on when the group starts with none on.
class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    static void DescribeFields(FieldList<ToggleGroup>& fields) {
        fields.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
    }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

protected:
    void Start() override;

private:
    friend class Toggle;

    void Register(Toggle& toggle);
    void Unregister(const Toggle& toggle);
    void TurnOthersOff(const Toggle& kept, bool notify);
    std::vector<Toggle*> Members() const;

    std::vector<Ref<Toggle>> toggles;
};

} // namespace engine
