#pragma once

#include "engine/script/ScriptStep.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ScriptExtensions;

// Reads the script language, one step a line:
//   wait S | click PATH | drag PATH DX DY | key back | focus lost|gained
//   expect PATH text|active|sprite VALUE | expect-store KEY VALUE
//   screenshot FILE | dump FILE
// and the steps a game adds (ScriptExtensions).
// Blank lines and lines starting with # are skipped. A path or file with spaces is written in
// double quotes; the expected value is the rest of the line, quoted when it has leading or
// trailing spaces or is empty. Active values are true or false.
class ScriptParser final {
public:
    struct Error {
        int line = 0;
        std::string source;
        std::string message;
    };
    struct Result {
        std::vector<ScriptStep> steps;
        std::optional<Error> error; // the first bad line; no steps are given with it
    };

    static Result Parse(std::string_view script, const ScriptExtensions* extensions = nullptr);
    // Whether the language has the command built in.
    static bool IsCommand(std::string_view command);

private:
    static std::optional<std::string> ParseLine(std::string_view text, ScriptStep& step,
                                                const ScriptExtensions* extensions);
};

} // namespace engine
