#include "engine/host/ProgramOptions.h"

#include <CLI/CLI.hpp>

namespace engine {

std::optional<int> ProgramOptions::Parse(int argc, char** argv, const std::string& description) {
    CLI::App cli{description};
    cli.add_option("--data-dir", dataDir, "Folder of the saved game and the log");
    cli.add_option("--resources", resourceDir,
                   "Folder of the game's resources (default: beside the program)");
    cli.add_flag("--headless", headless, "Run without a window or sound");
    cli.add_option("--frames", frames, "Stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_option("--seconds", seconds, "Stop after this many seconds of game time")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--screenshot", screenshot, "Save a PNG of the last frame");
    cli.add_option("--seed", seed, "Seed of the random generator");
    cli.add_option("--log-level", logLevel, "Log level")
        ->check(CLI::IsMember({"trace", "debug", "info", "warning", "error", "off"}));
    cli.add_option("--script", script, "Drive the game from a script file");
    cli.add_option("--scene", scene, "Scene template to load");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    return std::nullopt;
}

} // namespace engine
