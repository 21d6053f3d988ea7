#include "platform/PhotoPicker.h"

#include "engine/core/RequireChild.h"
#include "engine/ui/InputField.h"
#include "platform/NativeLayer.h"
#include "platform/StandInButtons.h"

void PhotoPicker::Awake() {
    engine::Object* field = engine::RequireChild(Owner(), "Content/Path");
    path = engine::Ref<engine::InputField>(field != nullptr ? field->GetComponent<engine::InputField>()
                                                            : nullptr);
    StandInButtons::Bind(Owner(), "Content/Ok", engine::Callback<>::Bind(this, &PhotoPicker::OnOk));
    StandInButtons::Bind(Owner(), "Content/Cancel", engine::Callback<>::Bind(this, &PhotoPicker::OnCancel));
}

void PhotoPicker::OnOk() {
    const engine::InputField* field = path.Get();
    if (field == nullptr || field->GetText().empty()) {
        NativeLayer::instance().AnswerPhoto(std::nullopt);
        return;
    }
    NativeLayer::instance().AnswerPhoto(std::filesystem::path(field->GetText()));
}

void PhotoPicker::OnCancel() {
    NativeLayer::instance().AnswerPhoto(std::nullopt);
}
