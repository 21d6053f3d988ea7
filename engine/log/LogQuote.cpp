/*
 * Puts a value in double quotes for a log line, keeping at most 64 bytes of it.
 */
#include "engine/log/LogQuote.h"

namespace engine {

namespace {

bool IsUtf8Continuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

std::string LogQuote(std::string_view value) {
    if (value.size() <= logQuoteShownBytes) {
        return "\"" + std::string(value) + "\"";
    }
    std::size_t cut = logQuoteShownBytes;
    // Stepping back to a lead byte leaves a split character out whole.
    while (cut > 0 && IsUtf8Continuation(value[cut])) {
        --cut;
    }
    return "\"" + std::string(value.substr(0, cut)) + "...\" (" + std::to_string(value.size()) + " bytes)";
}

} // namespace engine
