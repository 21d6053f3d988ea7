/*
 * Lets the player type the path of a picture and hands the choice to NativeLayer. Awake finds the
 * input field and tip and binds the two buttons; OnOk and OnCancel both end in AnswerPhoto, which
 * destroys the picker, so that call comes last in each.
 */
#include "platform/PhotoPicker.h"

#include "engine/core/RequireChild.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/NativeLayer.h"
#include "platform/StandInButtons.h"

#include <algorithm>
#include <cctype>

namespace {

// Empty text counts as blank too. The cast is needed because isspace is undefined for negative
// char values, such as bytes of UTF-8 text where char is signed.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

} // namespace

void PhotoPicker::Awake() {
    engine::Object* field = engine::RequireChild(Owner(), "Content/Path");
    path = engine::Ref<engine::InputField>(field != nullptr ? field->GetComponent<engine::InputField>()
                                                            : nullptr);
    engine::Object* tipObject = engine::RequireChild(Owner(), "Content/Tip");
    tip = engine::Ref<engine::Text>(tipObject != nullptr ? tipObject->GetComponent<engine::Text>() : nullptr);
    StandInButtons::Bind(Owner(), "Content/Ok", engine::Callback<>::Bind(this, &PhotoPicker::OnOk));
    StandInButtons::Bind(Owner(), "Content/Cancel", engine::Callback<>::Bind(this, &PhotoPicker::OnCancel));
}

void PhotoPicker::OnOk() {
    const engine::InputField* field = path.Get();
    if (field == nullptr) {
        // Without an input field no path can be given, so OK acts as Cancel.
        NativeLayer::instance().AnswerPhoto(std::nullopt);
        return;
    }
    if (IsBlank(field->GetText())) {
        if (engine::Text* shown = tip.Get()) {
            shown->SetText(emptyPathTip);
        }
        return;
    }
    NativeLayer::instance().AnswerPhoto(std::filesystem::path(field->GetText()));
}

void PhotoPicker::OnCancel() {
    NativeLayer::instance().AnswerPhoto(std::nullopt);
}
