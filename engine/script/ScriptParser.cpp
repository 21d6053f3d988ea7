/*
 * Turns script text into a list of steps, or into the first error with its line. Parse cuts the
 * text into lines, and ParseLine takes the first word and looks it up among the built-in commands,
 * then among the added ones. The function chosen goes on reading from the same Words object, so it
 * sees just what follows the command, and fills in the step. Throughout, an empty optional means
 * success and a string is the error message.
 */
#include "engine/script/ScriptParser.h"

#include "engine/log/LogExcerpt.h"
#include "engine/script/ScriptExtensions.h"

#include <charconv>
#include <cmath>
#include <map>

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    // A character to keep was found above, so this search finds one too.
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool IsQuoted(std::string_view text) {
    // The length test stops a lone quote from counting as both the opening and the closing one.
    return text.size() >= 2 && text.front() == '"' && text.back() == '"';
}

// Splits a line into words, a double-quoted run counting as one word.
class Words final {
public:
    explicit Words(std::string_view line) : rest(Trim(line)) {}

    // The next word; none at the end of the line. Sets `error` on an unclosed quote.
    std::optional<std::string> Next(std::string& error) {
        rest = Trim(rest);
        if (rest.empty()) {
            return std::nullopt;
        }
        if (rest.front() == '"') {
            const auto close = rest.find('"', 1);
            if (close == std::string_view::npos) {
                error = "a quote is not closed";
                return std::nullopt;
            }
            // An empty pair of quotes gives an empty word, which still counts as a word; only the
            // end of the line or an unclosed quote gives none.
            std::string word(rest.substr(1, close - 1));
            // The next word may start right after the closing quote, so "a"b reads as a and then
            // b.
            rest.remove_prefix(close + 1);
            return word;
        }
        // A quote matters only at the start of a word: a"b c" splits into a"b and c".
        const auto end = rest.find_first_of(" \t");
        std::string word(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        return word;
    }

    std::string_view Rest() const { return Trim(rest); }

private:
    std::string_view rest;
};

std::optional<double> Number(const std::string& word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The number must use up the whole word, so 5s is refused rather than read as 5. The finite
    // test is needed because from_chars also accepts inf and nan.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

struct Arguments {
    std::vector<std::string> words;
    std::string error;
};

// Reads exactly `count` words after the command.
Arguments Take(Words& words, std::size_t count, const std::string& usage) {
    Arguments args;
    // Reads to the end of the line even past the wanted count, so surplus words are refused too.
    // An unclosed quote also ends the loop, and its message then wins over the usage text.
    while (auto word = words.Next(args.error)) {
        args.words.push_back(std::move(*word));
    }
    if (args.error.empty() && args.words.size() != count) {
        args.error = "expected: " + usage;
    }
    return args;
}

using Command = ScriptStep::Command;
using Parser = std::optional<std::string> (*)(Words&, ScriptStep&);

std::optional<std::string> ParseWait(Words& words, ScriptStep& step) {
    Arguments args = Take(words, 1, "wait SECONDS");
    if (!args.error.empty()) {
        return args.error;
    }
    const auto seconds = Number(args.words[0]);
    // Zero is accepted; a negative number gets the same message as a word that is no number.
    if (!seconds || *seconds < 0) {
        return "a wait is a number of seconds, not " + LogExcerpt(args.words[0]);
    }
    step.command = Command::Wait;
    step.seconds = *seconds;
    return std::nullopt;
}

// The commands that take one path or file.
template <Command kind> std::optional<std::string> ParseOneWord(Words& words, ScriptStep& step) {
    // The kind is a template argument, so each instance has the plain Parser signature and fits
    // the table below.
    const char* usage = kind == Command::Click  ? "click PATH"
                        : kind == Command::Dump ? "dump FILE"
                                                : "screenshot FILE";
    Arguments args = Take(words, 1, usage);
    if (!args.error.empty()) {
        return args.error;
    }
    step.command = kind;
    step.path = args.words[0];
    return std::nullopt;
}

std::optional<std::string> ParseDrag(Words& words, ScriptStep& step) {
    Arguments args = Take(words, 3, "drag PATH DX DY");
    if (!args.error.empty()) {
        return args.error;
    }
    // Both offsets may be negative or have a fraction.
    const auto dx = Number(args.words[1]);
    const auto dy = Number(args.words[2]);
    if (!dx || !dy) {
        return "a drag moves by two numbers of pixels, not " + LogExcerpt(args.words[1]) + " " +
               LogExcerpt(args.words[2]);
    }
    step.command = Command::Drag;
    step.path = args.words[0];
    step.delta = {static_cast<float>(*dx), static_cast<float>(*dy)};
    return std::nullopt;
}

std::optional<std::string> ParseKey(Words& words, ScriptStep& step) {
    Arguments args = Take(words, 1, "key back");
    if (!args.error.empty()) {
        return args.error;
    }
    if (args.words[0] != "back") {
        return "unknown key " + LogExcerpt(args.words[0]) + " (only back)";
    }
    step.command = Command::KeyBack;
    return std::nullopt;
}

std::optional<std::string> ParseFocus(Words& words, ScriptStep& step) {
    Arguments args = Take(words, 1, "focus lost|gained");
    if (!args.error.empty()) {
        return args.error;
    }
    if (args.words[0] != "lost" && args.words[0] != "gained") {
        return "the focus is lost or gained, not " + LogExcerpt(args.words[0]);
    }
    step.command = Command::Focus;
    step.active = args.words[0] == "gained";
    return std::nullopt;
}

// Does not use Take, because the value is the raw rest of the line: in expect Title text Hello
// world both inner spaces are kept. A quote left open in the value is no error here; it stays part
// of the value.
std::optional<std::string> ParseExpect(Words& words, ScriptStep& step) {
    std::string error;
    const auto path = words.Next(error);
    const auto kind = path ? words.Next(error) : std::nullopt;
    std::string_view value = words.Rest();
    if (!error.empty()) {
        return error;
    }
    // Tested before the quotes come off, so a value written as "" passes as an expected empty text
    // while a missing value is refused.
    if (!kind || value.empty()) {
        return "expected: expect PATH text|active|sprite VALUE";
    }
    step.path = *path;
    if (IsQuoted(value)) {
        // Only the outer pair is removed, so quotes inside the value are kept.
        value = value.substr(1, value.size() - 2);
    }
    if (*kind == "text" || *kind == "sprite") {
        step.command = *kind == "text" ? Command::ExpectText : Command::ExpectSprite;
        step.value = std::string(value);
        return std::nullopt;
    }
    if (*kind == "active") {
        if (value != "true" && value != "false") {
            return "an active value is true or false, not " + LogExcerpt(value);
        }
        step.command = Command::ExpectActive;
        step.active = value == "true";
        return std::nullopt;
    }
    return "unknown expectation " + LogExcerpt(*kind) + " (text, active or sprite)";
}

// expect-store KEY VALUE: the value is the rest of the line, as for expect.
std::optional<std::string> ParseExpectStore(Words& words, ScriptStep& step) {
    std::string error;
    const auto key = words.Next(error);
    std::string_view value = words.Rest();
    if (!error.empty()) {
        return error;
    }
    if (!key || value.empty()) {
        return "expected: expect-store KEY VALUE";
    }
    // The empty test above saw the value with its quotes, so a stored empty text can be expected
    // by writing "".
    if (IsQuoted(value)) {
        value = value.substr(1, value.size() - 2);
    }
    step.command = Command::ExpectStore;
    step.path = *key;
    step.value = std::string(value);
    return std::nullopt;
}

std::optional<std::string> ParseExtension(Words& words, ScriptStep& step, const std::string& command,
                                          const ScriptExtensions& extensions) {
    std::string error;
    // There is no count to hold the words to here; how many are right is for the step's own check
    // to say.
    while (auto word = words.Next(error)) {
        step.words.push_back(std::move(*word));
    }
    if (!error.empty()) {
        return error;
    }
    if (auto wrong = extensions.CheckWords(command, step.words)) {
        return wrong;
    }
    step.command = Command::Extension;
    // The command name travels in the path, where the runner looks it up again to find the action.
    step.path = command;
    return std::nullopt;
}

// The single list of built-in commands: IsCommand reads it too, so a name entered here is also
// closed to added steps. The transparent comparison lets a string_view be looked up without
// building a string.
const std::map<std::string, Parser, std::less<>> parsers = {
    {"wait", ParseWait},
    {"click", ParseOneWord<Command::Click>},
    {"drag", ParseDrag},
    {"key", ParseKey},
    {"focus", ParseFocus},
    {"expect", ParseExpect},
    {"expect-store", ParseExpectStore},
    {"screenshot", ParseOneWord<Command::Screenshot>},
    {"dump", ParseOneWord<Command::Dump>},
};

} // namespace

bool ScriptParser::IsCommand(std::string_view command) {
    return parsers.find(command) != parsers.end();
}

ScriptParser::Result ScriptParser::Parse(std::string_view script, const ScriptExtensions* extensions) {
    Result result;
    int line = 0;
    // The last line sets start one past the size, which ends the loop. For a script of three
    // characters, a newline b, start goes 0, 2, 4. A closing newline leaves one empty last line,
    // which is skipped.
    for (std::size_t start = 0; start <= script.size(); ++line) {
        const auto end = script.find('\n', start);
        const std::string_view text =
            Trim(script.substr(start, end == std::string_view::npos ? end : end - start));
        start = end == std::string_view::npos ? script.size() + 1 : end + 1;
        if (text.empty() || text.front() == '#') {
            continue;
        }
        ScriptStep step;
        step.line = line + 1;
        step.source = std::string(text);
        if (auto error = ParseLine(text, step, extensions)) {
            // Steps already read are dropped, so a caller cannot play the part before the bad
            // line.
            result.steps.clear();
            result.error = Error{step.line, step.source, std::move(*error)};
            return result;
        }
        result.steps.push_back(std::move(step));
    }
    return result;
}

std::optional<std::string> ScriptParser::ParseLine(std::string_view text, ScriptStep& step,
                                                   const ScriptExtensions* extensions) {
    Words words(text);
    std::string error;
    const auto command = words.Next(error);
    // The text is trimmed and not empty, so no first word can only mean an unclosed quote, and the
    // error is set.
    if (!command) {
        return error;
    }
    const auto parser = parsers.find(*command);
    if (parser == parsers.end()) {
        if (extensions != nullptr && extensions->Has(*command)) {
            return ParseExtension(words, step, *command, *extensions);
        }
        return "unknown command " + LogExcerpt(*command);
    }
    return parser->second(words, step);
}

} // namespace engine
