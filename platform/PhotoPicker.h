#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
}

// The native layer's picture picker: a path to type, OK and Cancel. The answer goes to the
// native layer, which closes the picker.
class PhotoPicker final : public engine::Component {
public:
    void OnOk();
    void OnCancel();

protected:
    void Awake() override;

private:
    engine::Ref<engine::InputField> path;
};
