#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// UTF-8 text counted in code points. A malformed byte counts as one code point of its own, so
// walking never stops early or reads past the end.
struct Utf8 final {
    // Bytes of the code point that starts at `at` (0 at or past the end).
    static std::size_t SequenceLength(std::string_view text, std::size_t at);
    static std::size_t CodePointCount(std::string_view text);
    // Byte offset of the code point with that index (the text's size when it has fewer).
    static std::size_t ByteOffset(std::string_view text, std::size_t codePoints);
};

} // namespace engine
