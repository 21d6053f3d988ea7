/*
 * Keeps a table of added commands, each with its check and its action, and looks a command up by
 * name for both. CheckWords serves the parser while a script is read and Run serves the runner
 * when the step is reached, so a command has to be added before the script that uses it is parsed.
 */
#include "engine/script/ScriptExtensions.h"

#include "engine/script/ScriptParser.h"

#include <spdlog/spdlog.h>

namespace engine {

bool ScriptExtensions::Add(const std::string& command, Check check, Action action) {
    if (command.empty() || ScriptParser::IsCommand(command) || Has(command)) {
        spdlog::error("The script step {} is built in or added already; it is not added again", command);
        return false;
    }
    steps.emplace(command, Step{std::move(check), std::move(action)});
    return true;
}

bool ScriptExtensions::Has(std::string_view command) const {
    return steps.find(command) != steps.end();
}

std::optional<std::string> ScriptExtensions::CheckWords(std::string_view command, const Words& words) const {
    const auto found = steps.find(command);
    if (found == steps.end()) {
        return "unknown command " + std::string(command);
    }
    // An empty check accepts whatever words the line has.
    return found->second.check ? found->second.check(words) : std::nullopt;
}

StepResult ScriptExtensions::Run(std::string_view command, const Words& words) const {
    const auto found = steps.find(command);
    if (found == steps.end() || !found->second.action) {
        return StepResult::Fail("unknown command " + std::string(command));
    }
    return found->second.action(words);
}

} // namespace engine
