/*
 * Checks that code points are counted and located by byte in UTF-8 text; in malformed text, a byte
 * that belongs to no valid sequence counts as one.
 */
#include "engine/render/Utf8.h"

#include <gtest/gtest.h>

using engine::Utf8;

TEST(Utf8, CountsCodePointsAndSurvivesMalformedBytes) {
    struct Case {
        std::string text;
        std::size_t codePoints;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows: joined,
    // \xAC5 would be a single escape.
    const Case cases[] = {
        {"", 0},
        {"Bingo", 5},
        {"\xC3\xA9t\xC3\xA9", 3}, // été
        {"\xE2\x82\xAC"
         "5",
         2},                     // €5
        {"\xF0\x9F\x82\xA1", 1}, // a playing card, four bytes
        {"\xE2\x82", 2},         // cut short: each byte on its own
        {"\x80\xBF"
         "a",
         3},             // stray continuation bytes
        {"\xC0\xAF", 2}, // overlong form
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::CodePointCount(c.text), c.codePoints) << c.text;
    }
}

TEST(Utf8, ByteOffsetStopsAtCodePointBoundariesAndTheEnd) {
    // The characters take 1, 2 and 3 bytes, so they start at 0, 1 and 3; an index past the last
    // one stops at the size, 6.
    const std::string text = "a\xC3\xA9\xE2\x82\xAC";
    EXPECT_EQ(Utf8::ByteOffset(text, 0), 0u);
    EXPECT_EQ(Utf8::ByteOffset(text, 1), 1u);
    EXPECT_EQ(Utf8::ByteOffset(text, 2), 3u);
    EXPECT_EQ(Utf8::ByteOffset(text, 3), 6u);
    EXPECT_EQ(Utf8::ByteOffset(text, 9), 6u);
    EXPECT_EQ(Utf8::SequenceLength(text, 6), 0u);
}
