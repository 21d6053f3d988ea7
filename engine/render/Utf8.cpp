/*
 * Steps through UTF-8 by the lead byte's promised length, checked against the continuation bytes
 * that follow. Counting and offset finding both advance by SequenceLength, so they agree on where
 * each code point starts.
 */
#include "engine/render/Utf8.h"

namespace engine {

namespace {

constexpr bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

constexpr std::size_t ExpectedLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // 0xC0 and 0xC1 could only begin overlong two-byte forms, so they get 0 like a stray
    // continuation byte.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0; // a continuation byte or a lead that no valid sequence uses
}

} // namespace

std::size_t Utf8::SequenceLength(std::string_view text, std::size_t at) {
    if (at >= text.size()) {
        return 0;
    }
    const std::size_t expected = ExpectedLength(static_cast<unsigned char>(text[at]));
    // A sequence cut off by the end steps one byte at a time: a final E2 82 counts as two code
    // points.
    if (expected <= 1 || at + expected > text.size()) {
        return 1;
    }
    for (std::size_t i = 1; i < expected; ++i) {
        if (!IsContinuation(static_cast<unsigned char>(text[at + i]))) {
            return 1;
        }
    }
    return expected;
}

std::size_t Utf8::CodePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += SequenceLength(text, at)) {
        ++count;
    }
    return count;
}

std::size_t Utf8::ByteOffset(std::string_view text, std::size_t codePoints) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < codePoints && at < text.size(); ++i) {
        at += SequenceLength(text, at);
    }
    return at;
}

} // namespace engine
