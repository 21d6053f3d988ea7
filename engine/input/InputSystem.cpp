/*
 * Turns input callbacks into state that can be polled for a whole frame. The handlers append
 * events to a pending queue, except the quit request, which goes to the engine at once. OnInput
 * clears the last frame's edges and text, takes over the queue and applies its events in order.
 * The queries then read that state until the next OnInput.
 */
#include "engine/input/InputSystem.h"

#include "engine/host/Engine.h"

#include <spdlog/spdlog.h>

namespace engine {

namespace {

// The old state is tested before it is set, so a repeated down event, such as key auto-repeat,
// raises no second press. Down, up, down within one frame leaves held, pressed and released all
// true.
void Press(bool& held, bool& pressed) {
    if (!held) {
        pressed = true;
    }
    held = true;
}

// A release counts only for something held: a key let go after the window regained focus
// is not a key press of the game's.
void Release(bool& held, bool& released) {
    if (held) {
        released = true;
    }
    held = false;
}

} // namespace

InputSystem::InputSystem(Engine& owner) : engine(owner) {}

void InputSystem::OnPointerDown(int button, Vector2 screenPos) {
    // Refused before queuing, because Apply indexes the button array without a check of its own.
    if (!IsButton(button)) {
        spdlog::debug("Ignoring pointer button {}", button);
        return;
    }
    Queue({InputEvent::Type::PointerDown, button, screenPos, 0, {}});
}

void InputSystem::OnPointerUp(int button, Vector2 screenPos) {
    if (!IsButton(button)) {
        spdlog::debug("Ignoring pointer button {}", button);
        return;
    }
    Queue({InputEvent::Type::PointerUp, button, screenPos, 0, {}});
}

void InputSystem::OnPointerMove(Vector2 screenPos) {
    Queue({InputEvent::Type::PointerMove, 0, screenPos, 0, {}});
}

void InputSystem::OnKeyDown(int sdlKeycode) {
    Queue({InputEvent::Type::KeyDown, 0, {}, sdlKeycode, {}});
}

void InputSystem::OnKeyUp(int sdlKeycode) {
    Queue({InputEvent::Type::KeyUp, 0, {}, sdlKeycode, {}});
}

void InputSystem::OnTextInput(std::string utf8) {
    Queue({InputEvent::Type::Text, 0, {}, 0, std::move(utf8)});
}

void InputSystem::OnQuit() {
    engine.RequestQuit();
}

void InputSystem::OnFocusChanged(bool gained) {
    InputEvent event;
    event.type = InputEvent::Type::Focus;
    event.focused = gained;
    Queue(std::move(event));
}

void InputSystem::Queue(InputEvent event) {
    pending.push_back(std::move(event));
}

void InputSystem::OnInput() {
    // Pressed and released last one frame and are reset before the new events are applied; held
    // spans frames and stays.
    for (ButtonState& button : buttons) {
        button.flags.pressed = button.flags.released = false;
    }
    for (Flags& key : keys) {
        key.pressed = key.released = false;
    }
    typed.clear();
    frame = std::move(pending);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly. Events that a
    // focus listener queues during the loop below land here and wait for the next frame, leaving
    // the vector being iterated untouched.
    pending.clear();
    for (const InputEvent& event : frame) {
        Apply(event);
    }
}

void InputSystem::Apply(const InputEvent& event) {
    switch (event.type) {
    case InputEvent::Type::PointerDown: {
        ButtonState& button = buttons[event.button];
        Press(button.flags.held, button.flags.pressed);
        // A press also moves the pointer, so a click with no move event before it still reads at
        // the right place.
        button.pressPosition = pointer = event.position;
        pointerSeen = true;
        break;
    }
    case InputEvent::Type::PointerUp: {
        ButtonState& button = buttons[event.button];
        Release(button.flags.held, button.flags.released);
        button.releasePosition = pointer = event.position;
        pointerSeen = true;
        break;
    }
    case InputEvent::Type::PointerMove:
        pointer = event.position;
        pointerSeen = true;
        break;
    case InputEvent::Type::KeyDown:
        // A keycode without a Key changes no state here, though the event still shows in
        // FrameEvents.
        if (const auto key = KeyFromSdl(event.keycode)) {
            Flags& flags = keys[static_cast<int>(*key)];
            Press(flags.held, flags.pressed);
        }
        break;
    case InputEvent::Type::KeyUp:
        if (const auto key = KeyFromSdl(event.keycode)) {
            Flags& flags = keys[static_cast<int>(*key)];
            Release(flags.held, flags.released);
        }
        break;
    case InputEvent::Type::Text:
        typed += event.text;
        break;
    case InputEvent::Type::Focus:
        // A repeated report of the same state is no change.
        if (event.focused != focused) {
            // Stored before the event is raised, so a listener that asks HasFocus already gets the
            // new state.
            focused = event.focused;
            focusChanged.Raise(focused);
        }
        break;
    }
}

bool InputSystem::ButtonHeld(int button) const {
    // The range check comes first and short-circuits, so a bad index never reaches the array.
    return IsButton(button) && buttons[button].flags.held;
}

bool InputSystem::ButtonPressed(int button) const {
    return IsButton(button) && buttons[button].flags.pressed;
}

bool InputSystem::ButtonReleased(int button) const {
    return IsButton(button) && buttons[button].flags.released;
}

Vector2 InputSystem::PressPosition(int button) const {
    return IsButton(button) ? buttons[button].pressPosition : Vector2{};
}

Vector2 InputSystem::ReleasePosition(int button) const {
    return IsButton(button) ? buttons[button].releasePosition : Vector2{};
}

bool InputSystem::KeyHeld(Key key) const {
    return keys[static_cast<int>(key)].held;
}

bool InputSystem::KeyPressed(Key key) const {
    return keys[static_cast<int>(key)].pressed;
}

bool InputSystem::KeyReleased(Key key) const {
    return keys[static_cast<int>(key)].released;
}

} // namespace engine
