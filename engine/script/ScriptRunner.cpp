#include "engine/script/ScriptRunner.h"

#include "engine/host/Engine.h"
#include "engine/script/ScriptParser.h"

#include <fstream>
#include <spdlog/spdlog.h>
#include <sstream>

namespace engine {

ScriptRunner::ScriptRunner(Engine& running, SceneDriver::Screenshotter screenshot)
    : engine(running), driver(running, std::move(screenshot)) {}

int ScriptRunner::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        failure = "cannot read the script " + file.string();
        spdlog::error("{}", failure);
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Run(text.str(), file.string());
}

int ScriptRunner::Run(std::string_view script, const std::string& name) {
    failure.clear();
    const ScriptParser::Result parsed = ScriptParser::Parse(script);
    if (parsed.error) {
        return Fail(name, parsed.error->line, parsed.error->source, parsed.error->message);
    }
    for (const ScriptStep& step : parsed.steps) {
        if (engine.QuitRequested()) {
            return Fail(name, step.line, step.source, "the game quit before this step");
        }
        spdlog::debug("{}:{}: {}", name, step.line, step.source);
        if (const StepResult result = Execute(step); !result) {
            return Fail(name, step.line, step.source, result.message);
        }
    }
    spdlog::info("{}: {} steps passed", name, parsed.steps.size());
    return 0;
}

StepResult ScriptRunner::Execute(const ScriptStep& step) {
    using Command = ScriptStep::Command;
    switch (step.command) {
    case Command::Wait:
        driver.Wait(step.seconds);
        return StepResult::Pass();
    case Command::Click:
        return driver.Click(step.path);
    case Command::Drag:
        return driver.Drag(step.path, step.delta);
    case Command::KeyBack:
        return driver.PressBack();
    case Command::ExpectText:
        return driver.ExpectText(step.path, step.value);
    case Command::ExpectActive:
        return driver.ExpectActive(step.path, step.active);
    case Command::ExpectSprite:
        return driver.ExpectSprite(step.path, step.value);
    case Command::Screenshot:
        return driver.Screenshot(step.path);
    case Command::Dump:
        return driver.Dump(step.path);
    }
    return StepResult::Fail("unknown step");
}

int ScriptRunner::Fail(const std::string& name, int line, const std::string& source,
                       const std::string& message) {
    failure = name + ":" + std::to_string(line) + ": " + source + ": " + message;
    spdlog::error("{}", failure);
    return 1;
}

} // namespace engine
