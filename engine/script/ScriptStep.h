#pragma once

#include "engine/math/Vector2.h"

#include <string>
#include <vector>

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
        ExpectStore,
        Screenshot,
        Dump,
        Extension // a step the game added
    };

    int line = 0;
    std::string source; // the line as written, for messages
    Command command = Command::Wait;
    std::string path;               // object path, file for screenshot and dump, key for expect-store, or
                                    // the command of an added step
    std::string value;              // expected text, sprite or stored value
    std::vector<std::string> words; // an added step's words after its command
    bool active = false;
    double seconds = 0;
    Vector2 delta;
};

} // namespace engine
