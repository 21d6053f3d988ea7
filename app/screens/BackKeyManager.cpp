/*
 * Decides once a frame who gets a back key press: Resolve looks for the topmost popup, records
 * whether there is one and asks it to close. The screens' queries call Resolve first, so their
 * answer does not depend on whether Update has run yet.
 */
#include "app/screens/BackKeyManager.h"

#include "app/screens/BackKeyPopup.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

bool BackKeyManager::ScreenKeyDown() {
    BackKeyManager& manager = instance();
    manager.Resolve();
    return engine::Input::GetKeyDown(engine::Key::Back) && !manager.pressTaken;
}

bool BackKeyManager::ScreenKeyUp() {
    BackKeyManager& manager = instance();
    manager.Resolve();
    return engine::Input::GetKeyUp(engine::Key::Back) && !manager.pressTaken;
}

BackKeyPopup* BackKeyManager::TopmostPopup() {
    const std::vector<engine::Graphic*> graphics =
        engine::CollectGraphicsInDrawOrder(engine::Engine::Current().GetScene());
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        BackKeyPopup* popup = (*it)->Owner().GetComponentInParent<BackKeyPopup>();
        if (popup != nullptr && popup->IsActiveAndEnabled()) {
            return popup;
        }
    }
    return nullptr;
}

void BackKeyManager::Resolve() {
    const std::uint64_t frame = engine::Time::Frame();
    if (frame == resolvedFrame) {
        return;
    }
    // Marked before the popup is clicked, so a handler that asks for the key in this frame does
    // not click again.
    resolvedFrame = frame;
    if (!engine::Input::GetKeyDown(engine::Key::Back)) {
        return;
    }
    BackKeyPopup* popup = TopmostPopup();
    // The press counts as taken even when ClickClose finds the control hidden or covered.
    pressTaken = popup != nullptr;
    if (popup != nullptr) {
        popup->ClickClose();
    }
}
