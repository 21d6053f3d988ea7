#pragma once

#include "engine/script/StepResult.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Steps that a game adds to the script language, by command name. A step's words are checked
// as the script is read, so a bad line fails before anything runs, and acted on when the line
// is reached. Words follow the language's rule: a double-quoted run is one word.
class ScriptExtensions final {
public:
    using Words = std::vector<std::string>;
    // None when the words suit the step; otherwise what is wrong with them.
    using Check = std::function<std::optional<std::string>(const Words&)>;
    using Action = std::function<StepResult(const Words&)>;

    // Refused, with a log line, for a command the language has already or one added before.
    bool Add(const std::string& command, Check check, Action action);
    bool Has(std::string_view command) const;
    std::optional<std::string> CheckWords(std::string_view command, const Words& words) const;
    StepResult Run(std::string_view command, const Words& words) const;

private:
    struct Step {
        Check check;
        Action action;
    };
    std::map<std::string, Step, std::less<>> steps;
};

} // namespace engine
