#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class InputField;
class Text;
} // namespace engine

// The native layer's picture picker: a path to type, OK and Cancel. The answer goes to the
// native layer, which closes the picker. OK without a path keeps it open and says what to do.
class PhotoPicker final : public engine::Component {
public:
    static constexpr const char* emptyPathTip = "Type the path of a picture";

    void OnOk();
    void OnCancel();

protected:
    void Awake() override;

private:
    engine::Ref<engine::InputField> path;
    engine::Ref<engine::Text> tip;
};
