/*
 * Shortens outside text for a log line by taking a prefix from one shared cut, and adds the full
 * byte count only when that prefix is shorter than the input.
 */
#include "engine/log/LogExcerpt.h"

#include <spdlog/fmt/fmt.h>

namespace engine {

namespace {

bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

// What a log line keeps of the input: never a character cut in two.
std::string_view Head(std::string_view input) {
    if (input.size() <= logExcerptLength) {
        return input;
    }
    std::size_t cut = logExcerptLength;
    // input[cut] is the first byte left out. While it continues a character, the cut moves back to
    // where that character starts: one at bytes 119 to 121 gives a cut of 119.
    while (cut > 0 && IsUtf8Continuation(input[cut])) {
        --cut;
    }
    return input.substr(0, cut);
}

} // namespace

std::string LogExcerpt(std::string_view input) {
    const std::string_view head = Head(input);
    return head.size() == input.size() ? std::string(input)
                                       : fmt::format("{}... ({} bytes in all)", head, input.size());
}

std::string LogQuote(std::string_view value) {
    const std::string_view head = Head(value);
    return head.size() == value.size() ? fmt::format("\"{}\"", value)
                                       : fmt::format("\"{}...\" ({} bytes in all)", head, value.size());
}

} // namespace engine
