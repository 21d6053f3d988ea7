/*
 * Finds a child of a panel's root by path and either subscribes a handler to its button's click or
 * returns a reference to its text.
 */
#include "platform/StandInButtons.h"

#include "engine/core/RequireChild.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

void StandInButtons::Bind(const engine::Object& root, std::string_view path,
                          const engine::Callback<>& handler) {
    engine::Object* child = engine::RequireChild(root, path);
    // A missing child, or one without a button, leaves the handler unsubscribed.
    if (auto* button = child != nullptr ? child->GetComponent<engine::Button>() : nullptr) {
        button->onClick.Subscribe(handler);
    }
}

engine::Ref<engine::Text> StandInButtons::TextAt(const engine::Object& root, std::string_view path) {
    engine::Object* child = engine::RequireChild(root, path);
    return engine::Ref<engine::Text>(child != nullptr ? child->GetComponent<engine::Text>() : nullptr);
}
