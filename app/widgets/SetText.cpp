/*
 * Reaches a text by held reference, by object or by path; each overload ends in the text
 * component's own SetText and leaves everything as it was when no text is found.
 */
#include "app/widgets/SetText.h"

#include "engine/core/RequireChild.h"
#include "engine/ui/Text.h"

#include <utility>

void SetText(const engine::Ref<engine::Text>& label, std::string value) {
    if (engine::Text* live = label.Get()) {
        live->SetText(std::move(value));
    }
}

void SetText(engine::Object* object, std::string value) {
    if (object == nullptr) {
        return;
    }
    if (auto* text = object->GetComponentInChildren<engine::Text>(true)) {
        text->SetText(std::move(value));
    }
}

void SetText(const engine::Object& root, std::string_view path, std::string value) {
    if (auto* label = engine::RequireComponent<engine::Text>(root, path, "text")) {
        label->SetText(std::move(value));
    }
}
