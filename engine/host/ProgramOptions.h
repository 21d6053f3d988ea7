#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The command line of the game's program.
struct ProgramOptions final {
    std::string dataDir;
    std::string resourceDir;
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> seconds;
    std::string screenshot;
    std::optional<std::uint64_t> seed;
    std::string logLevel = "info";
    std::string script;
    std::string scene = "Scenes/Main";

    // Parses argv; on --help or an error returns the exit status to stop with. The description
    // heads the help text.
    std::optional<int> Parse(int argc, char** argv, const std::string& description);
};

} // namespace engine
