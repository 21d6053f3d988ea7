#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace engine {

// One input event as the sink received it; the frame's events are kept in arrival order so
// that a press and a release in one frame, or typing and erasing, keep their sequence.
struct InputEvent {
    enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp, Text, Focus };

    Type type = Type::PointerMove;
    int button = 0;
    Vector2 position;
    int keycode = 0;
    std::string text;
    bool focused = true;
};

} // namespace engine
