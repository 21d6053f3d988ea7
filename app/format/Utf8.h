#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8 steps shared by the text helpers. A malformed sequence reads as one U+FFFD, so no
// input can make a reader run past the end or cut a character in two.
class Utf8 final {
public:
    Utf8() = delete;

    static constexpr char32_t Replacement = U'\uFFFD';

    // Decodes the code point at `offset` and moves `offset` past it; `offset` must be below the size.
    static char32_t Next(std::string_view text, std::size_t& offset);
    static std::u32string Decode(std::string_view text);
    static void Append(std::string& text, char32_t codePoint);
    // The first `count` code points of the text.
    static std::string_view Prefix(std::string_view text, std::size_t count);
    static std::size_t Length(std::string_view text);
};
