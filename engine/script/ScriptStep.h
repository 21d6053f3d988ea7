#pragma once

#include "engine/math/Vector2.h"

#include <string>

namespace engine {

// One parsed line of a script.
struct ScriptStep {
    enum class Command {
        Wait,
        Click,
        Drag,
        KeyBack,
        Focus,
        ExpectText,
        ExpectActive,
        ExpectSprite,
        Screenshot,
        Dump
    };

    int line = 0;
    std::string source; // the line as written, for messages
    Command command = Command::Wait;
    std::string path;  // object path, or file for screenshot and dump
    std::string value; // expected text or sprite
    bool active = false;
    double seconds = 0;
    Vector2 delta;
};

} // namespace engine
