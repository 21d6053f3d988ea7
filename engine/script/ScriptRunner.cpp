/*
 * Plays a script against the engine and turns the outcome into a status of 0 or 1. RunFile loads
 * the text for Run, which parses all of it and then passes each step through Execute to the scene
 * driver or to the added steps. Quit requests are looked at before a step, signals and the closed
 * window after it. Added steps must be registered before Run, since parsing already asks for them.
 */
#include "engine/script/ScriptRunner.h"

#include "engine/host/Engine.h"
#include "engine/host/QuitSignals.h"
#include "engine/log/LogExcerpt.h"
#include "engine/script/ScriptParser.h"

#include <fstream>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Runs the pump at the input phase of every frame, so every step of the script (a wait, a
// click, a game's own step) keeps the window answering and paced.
class FramePumpSystem final : public EngineSystem {
public:
    FramePumpSystem(Engine& engine, ScriptRunner::FramePump pump) : engine(engine), pump(std::move(pump)) {}

    void OnInput() override {
        // Once the pump has returned false it is not called again, and the quit is requested a
        // single time.
        if (!closed && !pump()) {
            closed = true;
            engine.RequestQuit();
        }
    }
    // A reference, so that the runner can keep the flag's address and see it change during a step.
    const bool& Closed() const { return closed; }

private:
    Engine& engine;
    ScriptRunner::FramePump pump;
    bool closed = false;
};

} // namespace

ScriptRunner::ScriptRunner(Engine& running, SceneDriver::Screenshotter screenshot)
    : engine(running), driver(running, std::move(screenshot)) {}

void ScriptRunner::PumpFramesWith(FramePump pump) {
    // The pointer leads into a system held by the engine, so it must not be read after that system
    // is gone.
    windowClosed = &engine.AddSystem<FramePumpSystem>(engine, std::move(pump)).Closed();
}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
    std::string text;
    if (!ReadFile(file, text)) {
        spdlog::error("{}", failure);
        return 1;
    }
    return Run(text, file.string());
}

// Only a regular file is a script: a device never ends and a folder reads as an empty script
// that passes. The read stops past the cap, so even a file that grows meanwhile cannot fill
// memory.
bool ScriptRunner::ReadFile(const std::filesystem::path& file, std::string& text) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A missing file is let through here, so that it gets the message about reading below.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        failure = "the script " + file.string() + " is not a file";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    if (!std::filesystem::exists(status) || !in) {
        failure = "cannot read the script " + file.string();
        return false;
    }
    // One byte more than the cap tells a file that just fits from a longer one: 1048576 bytes
    // pass, 1048577 do not. A shorter file ends the read early, and gcount gives its true length.
    text.resize(maxScriptBytes + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > maxScriptBytes) {
        failure = "the script " + file.string() + " is larger than " + std::to_string(maxScriptBytes >> 20) +
                  " MiB";
        return false;
    }
    return true;
}

int ScriptRunner::Run(std::string_view script, const std::string& name) {
    failure.clear();
    const ScriptParser::Result parsed = ScriptParser::Parse(script, &extensions);
    if (parsed.error) {
        return Fail(name, parsed.error->line, parsed.error->source, parsed.error->message);
    }
    spdlog::info("{}: playing {} steps", name, parsed.steps.size());
    for (const ScriptStep& step : parsed.steps) {
        // Looked at only before a step, so a script whose last step makes the game quit can still
        // pass.
        if (engine.QuitRequested()) {
            return Fail(name, step.line, step.source, "the game quit before this step");
        }
        spdlog::debug("{}:{}: {}", name, step.line, LogExcerpt(step.source));
        if (const StepResult result = Execute(step); !result) {
            return Fail(name, step.line, step.source, result.message);
        }
        // Comes after the step's own result, so a step that failed is reported with its own
        // message even if a signal arrived meanwhile.
        if (const auto stopped = Interruption()) {
            return Fail(name, step.line, step.source, "stopped at this step: " + *stopped);
        }
    }
    spdlog::info("{}: {} steps passed", name, parsed.steps.size());
    return 0;
}

StepResult ScriptRunner::Execute(const ScriptStep& step) {
    using Command = ScriptStep::Command;
    switch (step.command) {
    case Command::Wait:
        // A wait has no result of its own; a signal or a closed window during it is noticed by Run
        // afterwards.
        driver.Wait(step.seconds);
        return StepResult::Pass();
    case Command::Click:
        return driver.Click(step.path);
    case Command::Drag:
        return driver.Drag(step.path, step.delta);
    case Command::KeyBack:
        return driver.PressBack();
    case Command::Focus:
        return driver.SetFocus(step.active);
    case Command::ExpectText:
        return driver.ExpectText(step.path, step.value);
    case Command::ExpectActive:
        return driver.ExpectActive(step.path, step.active);
    case Command::ExpectSprite:
        return driver.ExpectSprite(step.path, step.value);
    case Command::ExpectStore:
        return driver.ExpectStore(step.path, step.value);
    case Command::Screenshot:
        return driver.Screenshot(step.path);
    case Command::Dump:
        return driver.Dump(step.path);
    case Command::Extension:
        // For an added step the path holds the command name, put there by the parser.
        return extensions.Run(step.path, step.words);
    }
    return StepResult::Fail("unknown step");
}

std::optional<std::string> ScriptRunner::Interruption() const {
    // Zero stands for no signal. A signal is named ahead of a closed window when both happened.
    if (const int signal = QuitSignals::Received()) {
        return std::string(QuitSignals::Name(signal)) + " received";
    }
    if (windowClosed != nullptr && *windowClosed) {
        return "the window was closed";
    }
    return std::nullopt;
}

int ScriptRunner::Fail(const std::string& name, int line, const std::string& source,
                       const std::string& message) {
    // Gives, for example, script:3: key up: followed by the reason.
    failure = name + ":" + std::to_string(line) + ": " + LogExcerpt(source) + ": " + message;
    spdlog::error("{}", failure);
    return 1;
}

} // namespace engine
