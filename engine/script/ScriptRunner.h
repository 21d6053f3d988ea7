#pragma once

#include "engine/script/SceneDriver.h"
#include "engine/script/ScriptExtensions.h"
#include "engine/script/ScriptStep.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Engine;

// Runs a script (see ScriptParser for the language) against the running engine, one step a
// line, in frames of 1/60 s of game time. The whole script is read before anything runs, so a
// typo fails at once. The first step that fails (a bad line, a missing object, an expectation
// not met) is logged with its line, the step and what was seen, and the run returns 1;
// a script that runs to its end returns 0. A script stopped from outside (a signal, the window
// closed) returns 1, naming the step it stopped at.
class ScriptRunner final {
public:
    // Called before each frame of a run in a window: sleeps out the frame and hands the window's
    // events to the game, as the window's loop does; false once the player closed the window.
    using FramePump = std::function<bool()>;

    // A script is a short text; a longer file is refused.
    static constexpr std::size_t maxScriptBytes = std::size_t{1} << 20;

    explicit ScriptRunner(Engine& engine, SceneDriver::Screenshotter screenshot = {});

    // Fails, with status 1 and a log line, when the file is missing, not a regular file or over
    // the cap.
    int RunFile(const std::filesystem::path& file);
    int Run(std::string_view script, const std::string& name = "script");
    // The message of the failure that ended the last run; empty after a passing one.
    const std::string& Failure() const { return failure; }
    // Where a game adds its own steps before a run.
    ScriptExtensions& Extensions() { return extensions; }
    // Paces every later frame of the engine with `pump`; set once, before a run.
    void PumpFramesWith(FramePump pump);

private:
    bool ReadFile(const std::filesystem::path& file, std::string& text);
    StepResult Execute(const ScriptStep& step);
    int Fail(const std::string& name, int line, const std::string& source, const std::string& message);
    // Why the run was stopped from outside, if it was.
    std::optional<std::string> Interruption() const;

    Engine& engine;
    SceneDriver driver;
    ScriptExtensions extensions;
    std::string failure;
    const bool* windowClosed = nullptr; // held by the engine's pump system, when there is one
};

} // namespace engine
