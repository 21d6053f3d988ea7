/*
 * Takes the program from its command line to an exit code. The order matters: the data folder
 * comes first because the log and the saved preferences live in it, then the component types, then
 * the engine with its systems, and last the scene. The frame loop runs until its limit or a quit
 * request.
 */
#include "engine/app/Program.h"

#include "engine/app/Engine.h"
#include "engine/app/EngineComponents.h"
#include "engine/app/ProgramOptions.h"
#include "engine/os/DataFolder.h"
#include "engine/os/OsServices.h"
#include "engine/random/Random.h"
#include "engine/store/PreferenceSystem.h"

#include <filesystem>
#include <iostream>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <thread>

#ifndef ORVANTA_VERSION
// Stands in when the build defines no version.
#define ORVANTA_VERSION "0.0.0"
#endif

namespace engine {

namespace {

constexpr const char* productName = "Orvanta";
// Headless runs and scripted runs step at a fixed 60 frames a second of game time.
constexpr double headlessFrameTime = 1.0 / 60.0;

// The link names the running executable whatever the working directory is, so
// /opt/game/bin/orvanta gives /opt/game/bin/resources. If it cannot be read, argv0 is resolved
// against the current directory instead.
std::filesystem::path DefaultResourceDir(const char* argv0) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto base = error ? std::filesystem::absolute(argv0).parent_path() : self.parent_path();
    return base / "resources";
}

void SetUpLog(const ProgramOptions& options, const std::filesystem::path& dataFolder) {
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    try {
        sinks.push_back(
            std::make_shared<spdlog::sinks::basic_file_sink_mt>((dataFolder / "orvanta.log").string()));
    } catch (const spdlog::spdlog_ex& e) {
        // The new logger is not installed yet, so the message goes straight to the error stream;
        // logging then continues on the console alone.
        std::cerr << "The log file could not be opened: " << e.what() << '\n';
    }
    auto logger = std::make_shared<spdlog::logger>("orvanta", sinks.begin(), sinks.end());
    spdlog::set_default_logger(logger);
    // spdlog reads a level name it does not know as off, which would silence the log.
    spdlog::set_level(spdlog::level::from_str(options.logLevel == "warning" ? "warn" : options.logLevel));
    // Lines below warn may sit in the file's buffer for a while; a warning or worse writes them
    // out at once.
    spdlog::flush_on(spdlog::level::warn);
}

// Opens the store of the data folder; none, with a message, when the game cannot go on.
std::unique_ptr<PreferenceStore> OpenStore(const std::filesystem::path& dataFolder) {
    auto opened = PreferenceStore::Open(dataFolder);
    switch (opened.status) {
    case PreferenceStoreStatus::Opened:
    case PreferenceStoreStatus::Recovered:
        return std::move(opened.store);
    case PreferenceStoreStatus::Locked:
        spdlog::error("Another copy of Orvanta is already using {}; close it first", dataFolder.string());
        return nullptr;
    case PreferenceStoreStatus::Failed:
        spdlog::error("The saved game in {} could not be opened", dataFolder.string());
        return nullptr;
    }
    return nullptr;
}

// A frame count wins over a number of seconds when both are given; 120 frames make 2 seconds of
// game time.
void RunHeadless(Engine& engine, const ProgramOptions& options) {
    if (options.frames) {
        engine.StepFrames(*options.frames, headlessFrameTime);
    } else if (options.seconds) {
        engine.StepSeconds(*options.seconds, headlessFrameTime);
    } else {
        // Unbounded, it keeps to real time rather than spin a core.
        while (!engine.QuitRequested()) {
            engine.Step(headlessFrameTime);
            std::this_thread::sleep_for(std::chrono::duration<double>(headlessFrameTime));
        }
    }
}

} // namespace

// Returns 0 after a finished run, 1 without a data folder or scene, 2 when the store cannot be
// opened, or the status with which option parsing ended the run.
int RunProgram(int argc, char** argv, const ProgramHooks& hooks) {
    ProgramOptions options;
    if (const auto status = options.Parse(argc, argv)) {
        return *status;
    }
    const auto dataFolder = DataFolder::Open(DataFolder::ChooseFromEnvironment(options.dataDir));
    if (!dataFolder) {
        std::cerr << "No data folder could be made; pass one with --data-dir\n";
        return 1;
    }
    SetUpLog(options, dataFolder->Path());
    // Seeded before the store, the hooks and the scene, so that whatever they draw from the
    // default generator repeats with the same seed.
    if (options.seed) {
        Random::Default().Seed(*options.seed);
    }
    auto store = OpenStore(dataFolder->Path());
    if (!store) {
        return 2;
    }
    RegisterEngineComponents();
    if (hooks.registerTypes) {
        hooks.registerTypes();
    }
    ResourceIndex index;
    index.AddRoot(options.resourceDir.empty() ? DefaultResourceDir(argv[0])
                                              : std::filesystem::path(options.resourceDir));
    Engine engine(std::move(index));
    engine.AddSystem<OsServices>(OsServices::Identity{productName, ORVANTA_VERSION, dataFolder->Path()});
    engine.AddSystem<PreferenceSystem>(std::move(store));
    // The hook runs once both systems above are in place and before the scene loads, so systems it
    // adds are there for the scene.
    if (hooks.configure) {
        hooks.configure(engine);
    }
    if (!engine.LoadScene(options.scene)) {
        spdlog::error("The scene template {} is missing; nothing to play", options.scene);
        return 1;
    }
    RunHeadless(engine, options);
    return 0;
}

} // namespace engine
