#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// UTF-8 text walked one code point at a time. A malformed sequence (its longest valid start, or
// a byte no sequence may begin with) reads as one U+FFFD, so no input can make a walker stop
// early, run past the end or cut a character in two.
struct Utf8 final {
    static constexpr char32_t Replacement = U'\uFFFD';

    // Bytes of the code point that starts at `at` (0 at or past the end).
    static std::size_t SequenceLength(std::string_view text, std::size_t at);
    // Decodes the code point at `offset` and moves `offset` past it; `offset` must be below the size.
    static char32_t Next(std::string_view text, std::size_t& offset);
    static std::u32string Decode(std::string_view text);
    // The text as it reads: well-formed sequences kept, each malformed piece written as U+FFFD.
    static std::string Repaired(std::string_view text);
    // Appends the code point, or U+FFFD for a value that is no Unicode scalar.
    static void Append(std::string& text, char32_t codePoint);
    // The number of code points.
    static std::size_t Length(std::string_view text);
    // Byte offset of the code point with that index (the text's size when it has fewer).
    static std::size_t ByteOffset(std::string_view text, std::size_t codePoints);
    // The first `count` code points of the text.
    static std::string_view Prefix(std::string_view text, std::size_t count);
};

} // namespace engine
