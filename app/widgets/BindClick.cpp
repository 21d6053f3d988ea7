/*
 * Looks up a child by path and hooks the action to whichever click event its button offers.
 */
#include "app/widgets/BindClick.h"

#include "app/widgets/AnimButton.h"
#include "engine/core/RequireChild.h"
#include "engine/ui/Button.h"

#include <spdlog/spdlog.h>

engine::Object* BindClick(const engine::Object& root, std::string_view path,
                          const engine::Callback<>& action) {
    engine::Object* child = engine::RequireChild(root, path);
    if (child == nullptr) {
        return nullptr;
    }
    // The plain button is tried first, so an object with both kinds gets one subscription.
    if (auto* button = child->GetComponent<engine::Button>()) {
        button->onClick.Subscribe(action);
    } else if (auto* animated = child->GetComponent<AnimButton>()) {
        animated->onClick().Subscribe(action);
    } else {
        spdlog::warn("{} has no button", child->Path());
    }
    return child;
}
