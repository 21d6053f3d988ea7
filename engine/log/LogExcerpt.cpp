#include "engine/log/LogExcerpt.h"

#include <spdlog/fmt/fmt.h>

namespace engine {

namespace {

bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

} // namespace

std::string LogExcerpt(std::string_view input) {
    if (input.size() <= logExcerptLength) {
        return std::string(input);
    }
    // Never cut a character in two: back up to the start of the one at the cut.
    std::size_t cut = logExcerptLength;
    while (cut > 0 && IsUtf8Continuation(input[cut])) {
        --cut;
    }
    return fmt::format("{}... ({} bytes in all)", input.substr(0, cut), input.size());
}

} // namespace engine
