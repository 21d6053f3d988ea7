#pragma once

#include <functional>

namespace engine {

class Engine;

// What the game adds to the engine: its component types, systems and start-up.
struct ProgramHooks {
    std::function<void()> registerTypes;
    std::function<void(Engine&)> configure;
};

// Runs the orvanta program: parses the command line, opens the data folder and the log,
// loads the scene template and runs the frame loop. Returns the exit status.
int RunProgram(int argc, char** argv, const ProgramHooks& hooks);

} // namespace engine
