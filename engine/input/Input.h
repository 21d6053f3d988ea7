#pragma once

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {

class InputSystem;

// The running engine's input, for game code: the pointer and the keys as they stand in this
// frame. Reads as idle (nothing held, position zero) when no engine or input system runs.
struct Input final {
    static Vector2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 PressPosition(int button = 0);
    static Vector2 ReleasePosition(int button = 0);
    static bool GetKey(Key key);
    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static std::string InputString();

    static InputSystem* System();
};

} // namespace engine
