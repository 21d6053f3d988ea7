#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

// One pointer event as handlers see it. Positions are in screen space (origin bottom left,
// y up, in window pixels).
struct PointerEventData {
    int button = 0; // 0 left, 1 right, 2 middle
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    Ref<Object> pointerPress; // the object that received the press, if any
    Ref<Object> pointerDrag;  // the object being dragged, if any
    bool dragging = false;
    // A handler of the potential drag may clear it so that dragging starts on the first move
    // (sliders follow the pointer at once).
    bool useDragThreshold = true;
    bool used = false;
};

// Components receive pointer events by implementing these. The event system sends an event
// to the nearest object, from the hit one upwards, that has a handler for it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};
// A press and a release on the same object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& event) = 0;
};
// Sent at the press to the object that would be dragged, before any drag begins.
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

} // namespace engine
