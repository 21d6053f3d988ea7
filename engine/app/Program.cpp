#include "engine/app/Program.h"

#include "engine/app/Engine.h"
#include "engine/app/ProgramOptions.h"

#include <filesystem>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

// Headless runs and scripted runs step at a fixed 60 frames a second of game time.
constexpr double headlessFrameTime = 1.0 / 60.0;

std::filesystem::path DefaultResourceDir(const char* argv0) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto base = error ? std::filesystem::absolute(argv0).parent_path() : self.parent_path();
    return base / "resources";
}

void SetUpLog(const ProgramOptions& options) {
    auto logger = spdlog::stderr_color_mt("orvanta");
    spdlog::set_default_logger(logger);
    spdlog::set_level(spdlog::level::from_str(options.logLevel == "warning" ? "warn" : options.logLevel));
}

void RunHeadless(Engine& engine, const ProgramOptions& options) {
    if (options.frames) {
        engine.StepFrames(*options.frames, headlessFrameTime);
    } else if (options.seconds) {
        engine.StepSeconds(*options.seconds, headlessFrameTime);
    } else {
        while (!engine.QuitRequested()) {
            engine.Step(headlessFrameTime);
        }
    }
}

} // namespace

int RunProgram(int argc, char** argv, const ProgramHooks& hooks) {
    ProgramOptions options;
    if (const auto status = options.Parse(argc, argv)) {
        return *status;
    }
    SetUpLog(options);
    if (hooks.registerTypes) {
        hooks.registerTypes();
    }
    ResourceIndex index;
    index.AddRoot(options.resourceDir.empty() ? DefaultResourceDir(argv[0])
                                              : std::filesystem::path(options.resourceDir));
    Engine engine(std::move(index));
    if (hooks.configure) {
        hooks.configure(engine);
    }
    if (engine.Instantiate(options.scene) == nullptr) {
        spdlog::error("The scene template {} is missing; nothing to play", options.scene);
        return 1;
    }
    RunHeadless(engine, options);
    return 0;
}

} // namespace engine
