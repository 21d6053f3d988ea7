#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace engine {

// Where the platform backend delivers input as it arrives, between frames, on the main thread.
// Positions are screen pixels with the origin at the bottom left and y up (the backend flips
// the window's y). Buttons: 0 left (and touch), 1 right, 2 middle. Keys are SDL keycodes;
// a held key's repeats arrive as further key downs.
class IInputSink {
public:
    virtual ~IInputSink() = default;

    virtual void OnPointerDown(int button, Vector2 screenPos) = 0;
    virtual void OnPointerUp(int button, Vector2 screenPos) = 0;
    virtual void OnPointerMove(Vector2 screenPos) = 0;
    virtual void OnKeyDown(int sdlKeycode) = 0;
    virtual void OnKeyUp(int sdlKeycode) = 0;
    // Text typed, in UTF-8 (one or more code points).
    virtual void OnTextInput(std::string utf8) = 0;
    // The window was closed or the system asked the game to end.
    virtual void OnQuit() = 0;
    // The window gained or lost the focus: the player switched to another program or came back.
    virtual void OnFocusChanged(bool focused) = 0;
};

} // namespace engine
