/*
 * Feeds command lines to the option parser in-process and checks the status it returns, the values
 * it stores and what it prints to stderr. Parse builds the argument array and captures the error
 * output, and both tests judge the Parsed it hands back. One test covers values that must be
 * refused with a short message, the other values that must be accepted.
 */
#include "engine/host/ProgramOptions.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::ProgramOptions;

namespace {

struct Parsed {
    // Empty when the arguments were accepted; otherwise the exit status the parser chose.
    std::optional<int> status;
    ProgramOptions options;
    std::string errors;
};

// Takes the vector by value because a program name goes in front and the parser needs writable
// strings.
Parsed Parse(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "orvanta");
    std::vector<char*> argv;
    // The pointers lead into the strings' own buffers, so the vector must not change from here
    // until parsing is done.
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    Parsed parsed;
    ::testing::internal::CaptureStderr();
    parsed.status = parsed.options.Parse(static_cast<int>(argv.size()), argv.data(), "test");
    parsed.errors = ::testing::internal::GetCapturedStderr();
    return parsed;
}

constexpr int refused = static_cast<int>(CLI::ExitCodes::ValidationError);

TEST(ProgramOptions, OddValuesSlippedThroughOrGotAHugeMessage) {
    // Several values sit just past a limit: 2147483648 is one more than the largest 32-bit int,
    // 18446744073709551616 one more than the largest 64-bit unsigned value, and 1e400 is too large
    // for a double.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--seconds", "nan"}, "--seconds: must be a number of seconds, 0 or more"},
        {{"--seconds", "inf"}, "--seconds: must be a number of seconds, 0 or more"},
        {{"--seconds", "-1"}, "--seconds: must be a number of seconds, 0 or more"},
        {{"--seconds", "1e400"}, "--seconds: must be a number of seconds, 0 or more"},
        {{"--frames", "-1"}, "--frames: must be a whole number of frames, 0 to 2147483647"},
        {{"--frames", "2147483648"}, "--frames: must be a whole number of frames, 0 to 2147483647"},
        {{"--frames", "1.5"}, "--frames: must be a whole number of frames, 0 to 2147483647"},
        {{"--seed", "-1"}, "--seed: must be a whole number, 0 to 18446744073709551615"},
        {{"--seed", "18446744073709551616"}, "--seed: must be a whole number, 0 to 18446744073709551615"},
        {{"--seed", "0x10"}, "--seed: must be a whole number, 0 to 18446744073709551615"},
        {{"--data-dir", ""}, "--data-dir: must not be empty"},
        {{"--script", ""}, "--script: must not be empty"},
        {{"--screenshot", ""}, "--screenshot: must not be empty"},
    };
    for (const auto& c : cases) {
        const Parsed parsed = Parse(c.arguments);
        const std::string label = c.arguments[0] + " " + c.arguments[1];
        EXPECT_EQ(parsed.status, refused) << label;
        EXPECT_NE(parsed.errors.find(c.message), std::string::npos) << label << ": " << parsed.errors;
        // Bounds the whole error output and not only the expected sentence, so extra text around
        // it fails too.
        EXPECT_LT(parsed.errors.size(), 200U) << label << ": " << parsed.errors;
    }
}

TEST(ProgramOptions, SoundValuesAreReadInDecimal) {
    // The seed is the largest one allowed, and the leading zero in 010 would turn 10 into 8 if it
    // were read as octal.
    const Parsed parsed = Parse({"--seconds", "2.5", "--frames", "010", "--seed", "18446744073709551615",
                                 "--data-dir", "saves", "--script", "a.script"});
    ASSERT_EQ(parsed.status, std::nullopt) << parsed.errors;
    EXPECT_EQ(parsed.options.seconds, 2.5);
    EXPECT_EQ(parsed.options.frames, 10) << "not octal";
    EXPECT_EQ(parsed.options.seed, 18446744073709551615ULL);
    EXPECT_EQ(parsed.options.dataDir, "saves");
    EXPECT_EQ(parsed.options.script, "a.script");
}

} // namespace
