/*
 * Fills the option fields from argv and tells the caller whether to go on. Numeric options go
 * through the same reader twice: first as a check, whose message rejects bad text, then in the
 * callback that stores the value. Options left out keep the defaults of their fields.
 */
#include "engine/host/ProgramOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Whole decimal numbers only: CLI11's own reading takes "-1" for a huge seed, saturates past
// 64 bits and reads "010" as octal.
template <class T> std::optional<T> Decimal(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12x" leaves ptr short of end and
    // is refused. "5000000000" read as an int sets ec instead, and "010" reads as 10.
    if (text.empty() || ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> Seconds(const std::string& text) {
    const auto value = Decimal<double>(text);
    // from_chars accepts "inf" and "nan" for a double, so they are turned away here; "1.5" and "0"
    // pass.
    return value && std::isfinite(*value) && *value >= 0 ? value : std::nullopt;
}

std::optional<int> Frames(const std::string& text) {
    // "-5" is a valid int, so the sign needs its own test.
    const auto value = Decimal<int>(text);
    return value && *value >= 0 ? value : std::nullopt;
}

// A check with a short message of its own: CLI11's range check prints its bound in full.
template <class Read> CLI::Validator Readable(Read read, const std::string& wanted) {
    // CLI11 takes an empty string as a pass and any other as the error text. The reader and
    // message are captured by copy because the validator outlives this call.
    return CLI::Validator(
        [read, wanted](const std::string& text) { return read(text) ? std::string() : wanted; }, "");
}

const CLI::Validator notEmpty(
    [](const std::string& text) { return text.empty() ? std::string("must not be empty") : std::string(); },
    "");

} // namespace

std::optional<int> ProgramOptions::Parse(int argc, char** argv, const std::string& description) {
    CLI::App cli{description};
    // An empty folder would fall back to the player's own saved game.
    cli.add_option("--data-dir", dataDir, "Folder of the saved game and the log")->check(notEmpty);
    cli.add_option("--resources", resourceDir,
                   "Folder of the game's resources (default: beside the program)");
    cli.add_flag("--headless", headless, "Run without a window or sound");
    cli.add_option_function<std::string>(
           "--frames", [this](const std::string& text) { frames = Frames(text); },
           "Stop after this many frames")
        ->type_name("N")
        ->check(Readable(Frames, "must be a whole number of frames, 0 to " +
                                     std::to_string(std::numeric_limits<int>::max())));
    cli.add_option_function<std::string>(
           "--seconds", [this](const std::string& text) { seconds = Seconds(text); },
           "Stop after this many seconds of game time")
        ->type_name("S")
        ->check(Readable(Seconds, "must be a number of seconds, 0 or more"));
    cli.add_option("--screenshot", screenshot, "Save a PNG of the last frame")->check(notEmpty);
    cli.add_option_function<std::string>(
           "--seed", [this](const std::string& text) { seed = Decimal<std::uint64_t>(text); },
           "Seed of the random generator")
        ->type_name("N")
        ->check(
            Readable(Decimal<std::uint64_t>, "must be a whole number, 0 to " +
                                                 std::to_string(std::numeric_limits<std::uint64_t>::max())));
    // SetUpLog hands this word to spdlog, which reads an unknown level as off; the fixed set keeps
    // a typo from silencing the log.
    cli.add_option("--log-level", logLevel, "Log level")
        ->check(CLI::IsMember({"trace", "debug", "info", "warning", "error", "off"}));
    cli.add_option("--script", script, "Drive the game from a script file")->check(notEmpty);
    cli.add_option("--scene", scene, "Scene template to load");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help too. Its exit prints the help or the error and returns 0 for
        // help, nonzero for an error.
        return cli.exit(e);
    }
    return std::nullopt;
}

} // namespace engine
