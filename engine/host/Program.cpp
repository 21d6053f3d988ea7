/*
 * Takes a game from its command line to an exit status. RunProgram makes the data folder first,
 * because the log lives in it, then seeds, registers component types, and builds the host before
 * any template is loaded. Play then drives the engine by script, by the window loop or by the
 * headless loop, each of which ends once a quit is requested or its own work is done. Start-up
 * failures return 1, except that a data folder held by another copy returns 2 and the option
 * parser supplies its own status.
 */
#include "engine/host/Program.h"

#include "engine/audio/MixerAudioBackend.h"
#include "engine/backend/Screenshot.h"
#include "engine/backend/SdlBackend.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/GameHost.h"
#include "engine/host/ProgramOptions.h"
#include "engine/host/QuitSignals.h"
#include "engine/input/InputSystem.h"
#include "engine/os/DataFolder.h"
#include "engine/random/Random.h"
#include "engine/resources/Template.h"
#include "engine/script/ScriptRunner.h"

#include <filesystem>
#include <iostream>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <thread>

namespace engine {

namespace {

// Headless runs and scripted runs step at a fixed 60 frames a second of game time.
constexpr double headlessFrameTime = 1.0 / 60.0;

// Prefers the path of the running binary, so neither the working directory nor the way the program
// was called matters: /opt/game/play gives /opt/game/resources. Where that link cannot be read,
// argv0 is resolved against the working directory instead.
std::filesystem::path DefaultResourceDir(const char* argv0) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto base = error ? std::filesystem::absolute(argv0).parent_path() : self.parent_path();
    return base / "resources";
}

// Past this size the log is set aside at start-up (and during a long run), keeping one old file.
constexpr std::size_t maxLogBytes = std::size_t{1} << 20;

void SetUpLog(const ProgramOptions& options, const std::filesystem::path& dataFolder,
              const std::string& name) {
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    const auto file = dataFolder / (name + ".log");
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // On a first run there is no file, so the size query sets error and no rotation is asked for.
    const bool rotateNow = !error && size > maxLogBytes;
    try {
        sinks.push_back(
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), maxLogBytes, 1, rotateNow));
    } catch (const spdlog::spdlog_ex& e) {
        // Not fatal: the logger is then built with the stderr sink alone.
        std::cerr << "The log file could not be opened: " << e.what() << '\n';
    }
    auto logger = std::make_shared<spdlog::logger>(name, sinks.begin(), sinks.end());
    spdlog::set_default_logger(logger);
    spdlog::set_level(spdlog::level::from_str(options.logLevel == "warning" ? "warn" : options.logLevel));
    // Warnings and errors are written out at once; lesser messages may sit in a buffer until a
    // later flush.
    spdlog::flush_on(spdlog::level::warn);
}

// When both limits are given, --frames wins and --seconds is ignored, unlike in RunWindow, which
// stops at whichever is reached first. The bounded runs do no sleeping here.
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

void RunWindow(Engine& engine, SdlBackend& backend, const ProgramOptions& options) {
    auto& input = *engine.GetSystem<InputSystem>();
    const std::uint64_t endFrame = options.frames ? static_cast<std::uint64_t>(*options.frames) : 0;
    while (!engine.QuitRequested()) {
        // A closed window only requests the quit; the step below still runs once more before the
        // loop condition ends it.
        if (!backend.PumpEvents(input)) {
            engine.RequestQuit();
        }
        engine.Step(backend.NextFrameDelta());
        // Tested after the step, so even --frames 0 plays one frame. Leaving here also skips the
        // wait after the final frame.
        if ((options.frames && engine.GetClock().FrameCount() >= endFrame) ||
            (options.seconds && engine.GetClock().Time() >= *options.seconds)) {
            break;
        }
        backend.WaitForNextFrame();
    }
}

// Runs the script, or the loop, then takes the screenshot; the program's exit status. A signal
// or the window's close button ends any of them at the next frame; the store is committed as
// the engine shuts down.
int Play(Engine& engine, SdlBackend* backend, const ProgramOptions& options, const ProgramHooks& hooks) {
    // Replaces whatever handled these signals during start-up. The watch is an engine system, so
    // scripted, windowed and headless runs all notice a signal in the same way, without a check in
    // each loop.
    QuitSignals::Install();
    engine.AddSystem<QuitSignalWatch>(engine);
    int status = 0;
    if (!options.script.empty()) {
        ScriptRunner runner(
            engine, [&engine](const std::filesystem::path& file) { return SaveScreenshot(engine, file); });
        if (hooks.addScriptSteps) {
            hooks.addScriptSteps(runner.Extensions());
        }
        // The script runner steps the engine itself, so RunWindow's loop is not there to pace
        // frames or deliver window events; this callback does both and passes on the false that
        // reports a close.
        if (backend != nullptr) {
            runner.PumpFramesWith([backend, &input = *engine.GetSystem<InputSystem>()] {
                backend->WaitForNextFrame();
                return backend->PumpEvents(input);
            });
        }
        status = runner.RunFile(options.script);
    } else if (backend != nullptr) {
        spdlog::info("Playing in a window");
        RunWindow(engine, *backend, options);
    } else {
        spdlog::info("Playing headless");
        RunHeadless(engine, options);
    }
    // Needs the engine still alive, so it comes before the return to RunProgram. A failed save
    // replaces the script's own status with 1.
    if (!options.screenshot.empty() && !SaveScreenshot(engine, options.screenshot)) {
        status = 1;
    }
    return status;
}

} // namespace

int RunProgram(int argc, char** argv, const ProgramHooks& hooks) {
    ProgramOptions options;
    // A value means stop, not failure: --help yields one as well.
    if (const auto status = options.Parse(argc, argv, hooks.description)) {
        return *status;
    }
    const auto dataFolder =
        DataFolder::Open(DataFolder::ChooseFromEnvironment(options.dataDir, hooks.folderName));
    if (!dataFolder) {
        std::cerr << "No data folder could be made; pass one with --data-dir\n";
        return 1;
    }
    SetUpLog(options, dataFolder->Path(), hooks.folderName);
    if (options.seed) {
        Random::Default().Seed(*options.seed);
        if (hooks.seeded) {
            hooks.seeded(*options.seed);
        }
    }
    RegisterEngineComponents();
    if (hooks.setUp) {
        hooks.setUp();
    }
    GameHost::Options hostOptions;
    hostOptions.dataFolder = dataFolder->Path();
    hostOptions.resourceDir = options.resourceDir.empty() ? DefaultResourceDir(argv[0])
                                                          : std::filesystem::path(options.resourceDir);
    hostOptions.productName = hooks.productName;
    hostOptions.version = hooks.version;
    std::unique_ptr<SdlBackend> backend;
    if (!options.headless) {
        backend = std::make_unique<SdlBackend>();
        // A backend that is not ready is treated like a window that failed to open. Both must stop
        // below, because GameHost would take a null renderer as a wish to run headless.
        hostOptions.renderer =
            backend->Ready()
                ? backend->OpenWindow({.title = hooks.productName, .dataFolder = dataFolder->Path()})
                : nullptr;
        if (!hostOptions.renderer) {
            spdlog::error("No window could be opened; run with --headless where there is no display");
            return 1;
        }
        // Headless runs leave this null, and GameHost then puts in its silent backend.
        hostOptions.audio = MixerAudioBackend::OpenOrSilent();
    }
    // Declared after backend, so it is destroyed first: the engine, and the renderer it took over,
    // go before the SDL backend that opened the window. Keep this order.
    auto opened = GameHost::Open(std::move(hostOptions));
    if (opened.status == GameHost::OpenStatus::Locked) {
        spdlog::error("Another copy of {} is already using {}; close it first", hooks.productName,
                      dataFolder->Path().string());
        return 2;
    }
    if (!opened.host) {
        spdlog::error("The saved game in {} could not be opened", dataFolder->Path().string());
        return 1;
    }
    if (backend) {
        backend->ShowWindow(); // at its stored size, now that the store is open
    }
    Engine& engine = opened.host->GetEngine();
    if (hooks.configure) {
        hooks.configure(engine);
    }
    // Compares with the default value, not with whether --scene was given, so naming the default
    // scene explicitly still checks the required templates.
    const bool startScene = options.scene == ProgramOptions{}.scene;
    for (const std::string& path : startScene ? hooks.requiredTemplates : std::vector<std::string>{}) {
        if (!engine.GetResources().Load<Template>(path)) {
            spdlog::error("{} cannot start without the template {}", hooks.productName, path);
            return 1;
        }
    }
    // No message here, as GameHost::LoadScene logs the failure itself.
    if (!opened.host->LoadScene(options.scene)) {
        return 1;
    }
    // The backend is null under --headless, and that is how Play picks its loop.
    return Play(engine, backend.get(), options, hooks);
}

} // namespace engine
