#pragma once

#include "engine/callback/Event.h"
#include "engine/host/EngineSystem.h"
#include "engine/input/IInputSink.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"

#include <array>
#include <string>
#include <vector>

namespace engine {

class Engine;

// The polled input of the frame. The backend (or a script) feeds it through IInputSink; the
// events wait in a queue and are applied at the frame's input phase, so everything that
// arrived since the last frame counts in this one: a press and a release in the same frame
// are both seen.
class InputSystem final : public EngineSystem, public IInputSink {
public:
    static constexpr int buttonCount = 3;

    explicit InputSystem(Engine& engine);

    void OnPointerDown(int button, Vector2 screenPos) override;
    void OnPointerUp(int button, Vector2 screenPos) override;
    void OnPointerMove(Vector2 screenPos) override;
    void OnKeyDown(int sdlKeycode) override;
    void OnKeyUp(int sdlKeycode) override;
    void OnTextInput(std::string utf8) override;
    void OnQuit() override;
    void OnFocusChanged(bool focused) override;

    void OnInput() override;

    // The frame's state. Buttons outside 0..2 read as never pressed.
    Vector2 PointerPosition() const { return pointer; }
    // Whether any pointer event has arrived yet; before one the position means nothing.
    bool HasPointer() const { return pointerSeen; }
    bool ButtonHeld(int button) const;
    bool ButtonPressed(int button) const;
    bool ButtonReleased(int button) const;
    Vector2 PressPosition(int button) const;
    Vector2 ReleasePosition(int button) const;
    bool KeyHeld(Key key) const;
    bool KeyPressed(Key key) const;
    bool KeyReleased(Key key) const;
    const std::string& TypedText() const { return typed; }
    // This frame's events in the order they arrived.
    const std::vector<InputEvent>& FrameEvents() const { return frame; }
    // Whether the window holds the focus; it starts with it.
    bool HasFocus() const { return focused; }
    // Raised in the input phase each time the focus changes, with the new state.
    Event<bool>& FocusChanged() { return focusChanged; }

private:
    struct Flags {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };
    struct ButtonState {
        Flags flags;
        Vector2 pressPosition;
        Vector2 releasePosition;
    };

    void Queue(InputEvent event);
    void Apply(const InputEvent& event);
    static bool IsButton(int button) { return button >= 0 && button < buttonCount; }

    Engine& engine;
    std::vector<InputEvent> pending;
    std::vector<InputEvent> frame;
    std::array<ButtonState, buttonCount> buttons{};
    std::array<Flags, keyCount> keys{};
    Vector2 pointer;
    bool pointerSeen = false;
    std::string typed;
    bool focused = true;
    Event<bool> focusChanged;
};

} // namespace engine
