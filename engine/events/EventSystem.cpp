/*
 * Turns queued pointer input into calls on UI handlers. Once a frame OnEvents feeds each input
 * event through Dispatch to the press, release or move method, then refreshes the hover. Presses
 * and releases at a new position run the move logic first, so hover and drags are up to date
 * before a button changes state. Raycast picks the object, EventTarget filters it, and
 * EventDispatch finds and calls the handlers. Per-button state lives in pointers and objects are
 * kept as Ref handles, since a handler may destroy what it is called on.
 */
#include "engine/events/EventSystem.h"

#include "engine/events/EventDispatch.h"
#include "engine/host/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <utility>

namespace engine {

EventSystem::EventSystem(Engine& owner) : engine(owner) {}

void EventSystem::OnEvents() {
    const InputSystem* input = engine.GetSystem<InputSystem>();
    if (input == nullptr) {
        return;
    }
    for (const InputEvent& event : input->FrameEvents()) {
        Dispatch(event);
    }
    // Screens open and close under a still pointer; the hover follows them every frame.
    if (hasPosition) {
        UpdateHover(EventTarget(position));
    }
}

Object* EventSystem::Raycast(Vector2 screenPoint) const {
    const std::vector<Graphic*> graphics = CollectGraphicsInDrawOrder(engine.GetScene());
    // The list is in draw order, so walking it backwards meets the graphic drawn last, the topmost
    // one, first.
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        const Graphic& graphic = **it;
        if (graphic.raycastTarget && CanvasGroup::BlocksRaycasts(graphic.Owner()) &&
            graphic.HitTest(screenPoint)) {
            return &graphic.Owner();
        }
    }
    return nullptr;
}

Object* EventSystem::EventTarget(Vector2 screenPoint) const {
    Object* hit = Raycast(screenPoint);
    // The group test comes after the hit is chosen, so a non-interactable object gives null
    // instead of passing the pointer to whatever lies beneath it.
    return hit != nullptr && CanvasGroup::IsInteractable(*hit) ? hit : nullptr;
}

Object* EventSystem::HoveredObject() const {
    return hoverChain.empty() ? nullptr : hoverChain.front().Get();
}

Object* EventSystem::PressedObject(int button) const {
    // The range tests come first so that a bad button number never indexes the array.
    const bool valid = button >= 0 && button < InputSystem::buttonCount && pointers[button].down;
    return valid ? pointers[button].data.pointerPress.Get() : nullptr;
}

Object* EventSystem::DraggedObject(int button) const {
    return IsDragging(button) ? pointers[button].data.pointerDrag.Get() : nullptr;
}

bool EventSystem::IsDragging(int button) const {
    return button >= 0 && button < InputSystem::buttonCount && pointers[button].down &&
           pointers[button].data.dragging;
}

void EventSystem::Dispatch(const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::PointerDown:
        PointerDown(event.button, event.position);
        break;
    case InputEvent::Type::PointerUp:
        PointerUp(event.button, event.position);
        break;
    case InputEvent::Type::PointerMove:
        PointerMove(event.position);
        break;
    default:
        break;
    }
}

void EventSystem::PointerDown(int button, Vector2 screenPoint) {
    // Until hasPosition is set, position holds no real pointer location, so comparing the points
    // alone could miss the first press.
    if (!hasPosition || screenPoint != position) {
        PointerMove(screenPoint);
    }
    Pointer& pointer = pointers[button];
    if (pointer.down) {
        // The release of the last press was lost (the window lost focus, say): end that press
        // without a click, which the player never made.
        pointer.eligibleForClick = false;
        PointerUp(button, screenPoint);
    }
    // Clears everything left from the previous press, including the dragging flag and a threshold
    // choice a handler made; useDragThreshold is true again for each press.
    pointer = {};
    pointer.down = true;
    pointer.eligibleForClick = true;
    pointer.data.button = button;
    pointer.data.position = pointer.data.pressPosition = screenPoint;

    Object* target = EventTarget(screenPoint);
    Object* pressed = EventDispatch::ExecuteHierarchy<IPointerDownHandler>(
        target, [&](IPointerDownHandler& h) { h.OnPointerDown(pointer.data); });
    // With no press handler in the hierarchy, the nearest click handler counts as the pressed
    // object. PointerUp compares against it, so an object that handles only clicks can still be
    // clicked.
    if (pressed == nullptr) {
        pressed = EventDispatch::FindHandler<IPointerClickHandler>(target);
    }
    pointer.data.pointerPress = Ref<Object>(pressed);
    // The drag target is looked up separately from the pressed object and may be an ancestor of
    // it, as when a button sits inside a scrolling list. It is fixed here for the whole press.
    Object* dragged = EventDispatch::FindHandler<IDragHandler>(target);
    pointer.data.pointerDrag = Ref<Object>(dragged);
    EventDispatch::Execute<IInitializePotentialDragHandler>(
        dragged, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer.data); });
}

void EventSystem::PointerUp(int button, Vector2 screenPoint) {
    // Must run before the pressed object is read below: this last move can pass the drag threshold
    // and cancel the press, and then no click may follow.
    if (screenPoint != position) {
        PointerMove(screenPoint);
    }
    Pointer& pointer = pointers[button];
    if (!pointer.down) {
        return;
    }
    pointer.data.position = screenPoint;
    pointer.data.delta = {};
    Object* pressed = pointer.data.pointerPress.Get();
    EventDispatch::Execute<IPointerUpHandler>(pressed,
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(pointer.data); });
    // The release point is searched for a click handler afresh. Releasing over a different child
    // of the same button still finds that button and clicks, while releasing outside it finds
    // another object or null.
    Object* released = EventDispatch::FindHandler<IPointerClickHandler>(EventTarget(screenPoint));
    if (pointer.eligibleForClick && pressed != nullptr && pressed == released) {
        EventDispatch::Execute<IPointerClickHandler>(
            pressed, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer.data); });
    }
    // Reads the drag handle only now, after the release and click handlers, which may have
    // destroyed the dragged object; Execute does nothing for null.
    if (pointer.data.dragging) {
        EventDispatch::Execute<IEndDragHandler>(pointer.data.pointerDrag.Get(),
                                                [&](IEndDragHandler& h) { h.OnEndDrag(pointer.data); });
    }
    // Reset last, because the handlers above receive this pointer's data and IsDragging stays true
    // while they run.
    pointer = {};
}

void EventSystem::PointerMove(Vector2 screenPoint) {
    // The first known position has nothing to be measured from, so its delta is zero.
    const Vector2 delta = hasPosition ? screenPoint - position : Vector2{};
    position = screenPoint;
    hasPosition = true;
    UpdateHover(EventTarget(screenPoint));
    // Buttons share one position but keep separate presses, so a single move can advance a drag
    // for each held button.
    for (Pointer& pointer : pointers) {
        if (pointer.down) {
            pointer.data.position = screenPoint;
            pointer.data.delta = delta;
            ProcessDrag(pointer);
        }
    }
}

void EventSystem::ProcessDrag(Pointer& pointer) {
    Object* dragged = pointer.data.pointerDrag.Get();
    if (dragged == nullptr) {
        return;
    }
    if (!pointer.data.dragging) {
        // Measured in a straight line from the press point, not summed over moves. With a
        // threshold of 10, a press at (100, 100) moved to (103, 104) is 5 away and waits; at (106,
        // 108) it is exactly 10 away and the drag begins.
        const float moved = (pointer.data.position - pointer.data.pressPosition).Length();
        if (pointer.data.useDragThreshold && moved < dragThreshold) {
            return;
        }
        pointer.data.dragging = true;
        EventDispatch::Execute<IBeginDragHandler>(dragged,
                                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer.data); });
        if (pointer.data.pointerPress.Get() != dragged) {
            CancelPress(pointer); // dragging a list must not click the button it started on
        }
    }
    // The handle is read again because the begin-drag or pointer-up handlers may have destroyed
    // the object. The move that begins a drag also delivers its first OnDrag.
    EventDispatch::Execute<IDragHandler>(pointer.data.pointerDrag.Get(),
                                         [&](IDragHandler& h) { h.OnDrag(pointer.data); });
}

void EventSystem::CancelPress(Pointer& pointer) {
    EventDispatch::Execute<IPointerUpHandler>(pointer.data.pointerPress.Get(),
                                              [&](IPointerUpHandler& h) { h.OnPointerUp(pointer.data); });
    // Dropping the handle keeps PointerUp from sending a second pointer-up to the same object when
    // the button is released.
    pointer.data.pointerPress.Reset();
    pointer.eligibleForClick = false;
}

void EventSystem::UpdateHover(Object* target) {
    std::vector<Ref<Object>> chain;
    // Stops before the object without a parent, so the scene's invisible root never enters the
    // chain.
    for (Object* object = target; object != nullptr && object->Parent() != nullptr;
         object = object->Parent()) {
        chain.emplace_back(object);
    }
    if (chain == hoverChain) {
        return;
    }
    const auto contains = [](const std::vector<Ref<Object>>& list, const Ref<Object>& ref) {
        return std::find(list.begin(), list.end(), ref) != list.end();
    };
    hoverData.position = position;
    // The new chain is stored before any callback, so a handler that asks for HoveredObject
    // already gets the new one. Objects in both chains hear nothing: going from child A to child B
    // of panel P, A gets an exit, B an enter and P neither.
    const std::vector<Ref<Object>> previous = std::exchange(hoverChain, chain);
    for (const Ref<Object>& left : previous) {
        if (!contains(chain, left)) {
            EventDispatch::Execute<IPointerExitHandler>(
                left.Get(), [&](IPointerExitHandler& h) { h.OnPointerExit(hoverData); });
        }
    }
    for (const Ref<Object>& entered : chain) {
        if (!contains(previous, entered)) {
            EventDispatch::Execute<IPointerEnterHandler>(
                entered.Get(), [&](IPointerEnterHandler& h) { h.OnPointerEnter(hoverData); });
        }
    }
}

} // namespace engine
