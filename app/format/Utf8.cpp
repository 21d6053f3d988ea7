/*
 * Converts between UTF-8 bytes and code points, putting Replacement in place of malformed input.
 * Decode, Prefix and Length all step through the text with Next, so they agree on what counts as
 * one character, broken sequences included. Append goes the other way and encodes one code point.
 */
#include "app/format/Utf8.h"

namespace {

constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// What a first byte tells: the sequence length (0 when it cannot start one), its payload bits, and
// the lowest code point that needs this length.
struct Lead {
    std::size_t length;
    char32_t bits;
    char32_t smallest; // anything lower is an overlong form
};

constexpr Lead LeadOf(unsigned char byte) {
    if (byte < 0x80U) {
        return {1, byte, 0};
    }
    if ((byte & 0xE0U) == 0xC0U) {
        return {2, byte & 0x1FU, 0x80};
    }
    if ((byte & 0xF0U) == 0xE0U) {
        return {3, byte & 0x0FU, 0x800};
    }
    if ((byte & 0xF8U) == 0xF0U) {
        return {4, byte & 0x07U, 0x10000};
    }
    // A stray continuation byte, or 0xF8 and above.
    return {0, 0, 0};
}

// Surrogates (0xD800 to 0xDFFF) are excluded; they belong to UTF-16 and are not characters.
constexpr bool IsScalarValue(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

} // namespace

// The offset must be below text.size(). It moves by at least one byte per call, which is what ends
// the callers' loops.
char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    const Lead lead = LeadOf(static_cast<unsigned char>(text[offset]));
    if (lead.length == 0) {
        ++offset;
        return Replacement;
    }
    // A broken sequence is one replacement for its lead and the continuation bytes that follow.
    std::size_t length = 1;
    char32_t codePoint = lead.bits;
    while (length < lead.length && offset + length < text.size() &&
           IsContinuation(static_cast<unsigned char>(text[offset + length]))) {
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        codePoint = (codePoint << 6) | (static_cast<unsigned char>(text[offset + length]) & 0x3FU);
        ++length;
    }
    // Moved before the validity check, so a rejected sequence is consumed too; C0 80 yields one
    // Replacement for both bytes.
    offset += length;
    if (length < lead.length || codePoint < lead.smallest || !IsScalarValue(codePoint)) {
        return Replacement;
    }
    return codePoint;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string decoded;
    for (std::size_t offset = 0; offset < text.size();) {
        decoded.push_back(Next(text, offset));
    }
    return decoded;
}

void Utf8::Append(std::string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) {
        codePoint = Replacement;
    }
    const auto put = [&text](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        // 0xE9 becomes C3 A9: the top bits join the lead byte and the low six follow.
        put(0xC0 | (codePoint >> 6));
        put(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        put(0xE0 | (codePoint >> 12));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    } else {
        put(0xF0 | (codePoint >> 18));
        put(0x80 | ((codePoint >> 12) & 0x3F));
        put(0x80 | ((codePoint >> 6) & 0x3F));
        put(0x80 | (codePoint & 0x3F));
    }
}

// The result is a view into the caller's bytes and must not outlive them. It ends on a sequence
// boundary, and a count beyond the length returns the whole text.
std::string_view Utf8::Prefix(std::string_view text, std::size_t count) {
    std::size_t offset = 0;
    for (std::size_t taken = 0; taken < count && offset < text.size(); ++taken) {
        Next(text, offset);
    }
    return text.substr(0, offset);
}

// Walks the whole text on each call, as no count is stored.
std::size_t Utf8::Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) {
        Next(text, offset);
    }
    return length;
}
