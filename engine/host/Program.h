#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Engine;
class ScriptExtensions;

// What the game adds to the engine: its names, its component types and seams, its systems.
struct ProgramHooks {
    std::string productName; // the window's title and the messages' name of the game
    std::string description; // heads the command line's help
    std::string folderName;  // of the data folder, and the log file's base name
    std::string version;
    // Called under --seed, after the default generator takes the seed and before setUp, so the
    // game can draw whatever else differs between two runs (its cryptographic draws, the wall
    // clock) from the seed as well, and a seeded run replays.
    std::function<void(std::uint64_t seed)> seeded;
    std::function<void()> setUp;
    std::function<void(Engine&)> configure;
    // The steps the game adds to the script language; called only when the program plays a
    // script, so a normal run never has them.
    std::function<void(ScriptExtensions&)> addScriptSteps;
    // Templates the start scene cannot be played without: when one is missing or unreadable,
    // the program stops before that scene loads. Another scene named by --scene needs none.
    std::vector<std::string> requiredTemplates;
};

// Runs the game's program: parses the command line, opens the data folder and the log,
// loads the scene template and runs the frame loop. Returns the exit status.
int RunProgram(int argc, char** argv, const ProgramHooks& hooks);

} // namespace engine
