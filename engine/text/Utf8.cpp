/*
 * Decodes, measures, repairs and writes UTF-8. Next is the one decoder: the functions that walk
 * text call it repeatedly, so they agree on where each code point ends and on what counts as
 * malformed. It picks a rule from the lead byte, then checks and folds in the bytes that follow.
 * Append goes the other way, from a code point to bytes.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// The bytes a well-formed sequence may hold after its lead, as the Unicode standard's table of
// well-formed sequences gives them: the second byte's range depends on the lead, so overlong
// forms and surrogates are refused at their second byte.
struct Lead {
    std::size_t length = 0; // 0: no sequence begins with this byte
    // The payload bits of the lead byte; Next shifts them up as it adds six bits from each later
    // byte.
    char32_t bits = 0;
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
};

// Bytes 0x80 to 0xC1 and 0xF5 to 0xFF match no branch and get length 0. After E0 the second byte
// starts at A0, as a lower one would encode a value below U+0800; after ED it stops at 9F, just
// before U+D800. F0 needs at least 90 to reach U+10000, and F4 at most 8F to stay within U+10FFFF.
constexpr Lead LeadOf(unsigned char byte) {
    if (byte < 0x80) {
        return {1, byte};
    }
    if (byte >= 0xC2 && byte <= 0xDF) {
        return {2, static_cast<char32_t>(byte & 0x1FU)};
    }
    if (byte >= 0xE0 && byte <= 0xEF) {
        const auto bits = static_cast<char32_t>(byte & 0x0FU);
        if (byte == 0xE0) {
            return {3, bits, 0xA0, 0xBF};
        }
        return byte == 0xED ? Lead{3, bits, 0x80, 0x9F} : Lead{3, bits};
    }
    if (byte >= 0xF0 && byte <= 0xF4) {
        const auto bits = static_cast<char32_t>(byte & 0x07U);
        if (byte == 0xF0) {
            return {4, bits, 0x90, 0xBF};
        }
        return byte == 0xF4 ? Lead{4, bits, 0x80, 0x8F} : Lead{4, bits};
    }
    return {};
}

constexpr bool IsScalarValue(char32_t c) {
    return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
}

} // namespace

char32_t Utf8::Next(std::string_view text, std::size_t& offset) {
    const Lead lead = LeadOf(static_cast<unsigned char>(text[offset]));
    // The lead is consumed even when it is invalid, so each call moves on by at least one byte and
    // the loops built on it end.
    ++offset;
    if (lead.length == 0) {
        return Replacement;
    }
    char32_t codePoint = lead.bits;
    for (std::size_t i = 1; i < lead.length; ++i) {
        const auto byte = offset < text.size() ? static_cast<unsigned char>(text[offset]) : 0;
        const unsigned char low = i == 1 ? lead.secondLow : 0x80;
        const unsigned char high = i == 1 ? lead.secondHigh : 0xBF;
        // The offending byte is not consumed, so the next call reads it as a lead. E2 82 41 gives
        // U+FFFD for the first two bytes and then 'A'.
        if (offset >= text.size() || byte < low || byte > high) {
            return Replacement; // the bytes taken so far are the malformed start
        }
        // For E2 82 AC the value grows from 0x2 to 0x82 to 0x20AC.
        codePoint = (codePoint << 6) | (byte & 0x3FU);
        ++offset;
    }
    return codePoint;
}

std::size_t Utf8::SequenceLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    // Works on a copy of the position. For a malformed piece the result is the number of bytes
    // that one U+FFFD stands for.
    std::size_t end = at;
    Next(text, end);
    return end - at;
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string decoded;
    for (std::size_t offset = 0; offset < text.size();) {
        decoded.push_back(Next(text, offset));
    }
    return decoded;
}

std::string Utf8::Repaired(std::string_view text) {
    std::string repaired;
    // Only a first estimate: a single bad byte becomes the three bytes of U+FFFD, so the result
    // can be longer than the input.
    repaired.reserve(text.size());
    for (std::size_t offset = 0; offset < text.size();) {
        Append(repaired, Next(text, offset));
    }
    return repaired;
}

void Utf8::Append(std::string& text, char32_t codePoint) {
    if (!IsScalarValue(codePoint)) {
        codePoint = Replacement;
    }
    const auto put = [&text](char32_t bits) { text.push_back(static_cast<char>(bits)); };
    if (codePoint < 0x80) {
        put(codePoint);
    } else if (codePoint < 0x800) {
        // U+00E9 is written as C3 A9: 0xC0 with the top bits 3, then 0x80 with the low six bits
        // 0x29.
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

std::size_t Utf8::Length(std::string_view text) {
    std::size_t length = 0;
    for (std::size_t offset = 0; offset < text.size(); ++length) {
        Next(text, offset);
    }
    return length;
}

std::size_t Utf8::ByteOffset(std::string_view text, std::size_t codePoints) {
    std::size_t offset = 0;
    for (std::size_t taken = 0; taken < codePoints && offset < text.size(); ++taken) {
        Next(text, offset);
    }
    return offset;
}

std::string_view Utf8::Prefix(std::string_view text, std::size_t count) {
    // The offset is at most the text's size, so a large count gives the whole text. The result is
    // a view into the caller's bytes and must not outlive them.
    return text.substr(0, ByteOffset(text, count));
}

} // namespace engine
