/*
 * Turns a back key press into a pointer click at the centre of the popup's close control.
 * ClickClose first casts a ray there and goes on if it hits the control or something inside it.
 * The closing itself is left to whatever handles that click.
 */
#include "app/screens/BackKeyPopup.h"

#include "app/screens/BackKeyManager.h"
#include "engine/core/Object.h"
#include "engine/events/EventDispatch.h"
#include "engine/events/EventSystem.h"
#include "engine/host/Engine.h"
#include "engine/ui/CanvasGroup.h"

#include <spdlog/spdlog.h>

void BackKeyPopup::OnEnable() {
    // The manager watches the key every frame, also where no screen asks for it.
    BackKeyManager::instance();
}

void BackKeyPopup::ClickClose() const {
    engine::Object* close = closeButton.Get();
    if (close == nullptr || !close->ActiveInHierarchy()) {
        spdlog::info("Back key on {}: its close control is not shown", Owner().Name());
        return;
    }
    auto* events = engine::Engine::CurrentSystem<engine::EventSystem>();
    if (events == nullptr) {
        return;
    }
    // A rect's middle is its minimum plus half its size: (-50, -20) with size (100, 40) gives (0,
    // 0), which is then taken through the transform.
    const engine::Vector2 centre = close->IsRect()
                                       ? close->TransformPoint(close->RectMin() + close->RectSize() * 0.5F)
                                       : close->WorldPosition();
    engine::Object* hit = events->Raycast(centre);
    if (hit == nullptr || (hit != close && !hit->IsDescendantOf(*close)) ||
        !engine::CanvasGroup::IsInteractable(*hit)) {
        spdlog::info("Back key on {}: its close control is covered", Owner().Name());
        return;
    }
    engine::PointerEventData click;
    click.position = centre;
    click.pressPosition = centre;
    click.pointerPress = engine::Ref<engine::Object>(hit);
    // Starts at the object hit, which may be a child of the close control.
    engine::EventDispatch::ExecuteHierarchy<engine::IPointerClickHandler>(
        hit, [&click](engine::IPointerClickHandler& handler) { handler.OnPointerClick(click); });
}
