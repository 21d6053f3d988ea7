#pragma once

#include "engine/core/Ref.h"
#include "engine/events/PointerEvents.h"
#include "engine/host/EngineSystem.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSystem.h"

#include <array>
#include <vector>

namespace engine {

class Engine;
class Object;

// Turns the frame's pointer events into UI events. The pointer hits the topmost raycast
// target in draw order; whatever it hits stops it, handler or not, so an overlay blocks what
// lies beneath. A canvas group that does not block raycasts lets the pointer through its
// subtree, and nothing inside a non-interactable group receives events. Each event goes to the
// nearest handler from the hit object upwards. A click is a press and a release on the same
// object; a drag begins once the pointer has moved `dragThreshold` pixels from the press.
class EventSystem final : public EngineSystem {
public:
    explicit EventSystem(Engine& engine);

    float dragThreshold = 10;

    void OnEvents() override;

    // The object of the topmost raycast target under a screen point; null over nothing.
    Object* Raycast(Vector2 screenPoint) const;
    // The object hit by the pointer that takes events; null when none or when it is blocked.
    Object* HoveredObject() const;
    Object* PressedObject(int button = 0) const;
    Object* DraggedObject(int button = 0) const;
    bool IsDragging(int button = 0) const;

private:
    struct Pointer {
        PointerEventData data;
        bool down = false;
        bool eligibleForClick = false;
    };

    Object* EventTarget(Vector2 screenPoint) const;
    void Dispatch(const InputEvent& event);
    void PointerDown(int button, Vector2 screenPoint);
    void PointerUp(int button, Vector2 screenPoint);
    void PointerMove(Vector2 screenPoint);
    void ProcessDrag(Pointer& pointer);
    void CancelPress(Pointer& pointer);
    void UpdateHover(Object* target);

    Engine& engine;
    std::array<Pointer, InputSystem::buttonCount> pointers{};
    // The hovered object and its ancestors, deepest first.
    std::vector<Ref<Object>> hoverChain;
    PointerEventData hoverData;
    Vector2 position;
    bool hasPosition = false;
};

} // namespace engine
