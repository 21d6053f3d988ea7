/*
 * Checks how the UTF-8 helpers decode, measure, cut and encode text, with malformed input replaced
 * and not refused. One table drives Decode, Length and Repaired, since all three must split bad
 * input into the same pieces.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using engine::Utf8;

namespace {

// Each malformed piece reads as one U+FFFD: the longest start of a valid sequence, or a byte
// that no sequence begins with.
TEST(Utf8, DecodesAndReplacesEachMalformedPieceOnce) {
    constexpr char32_t bad = Utf8::Replacement;
    struct Case {
        std::string text;
        std::u32string decoded;
    };
    // Some literals are split because a hex escape swallows every hex digit that follows: \xAC and
    // 5 would merge into one escape.
    const Case cases[] = {
        {"", U""},
        {"Bingo", U"Bingo"},
        {"\xC3\xA9t\xC3\xA9", U"\u00E9t\u00E9"},
        {"\xE2\x82\xAC"
         "5",
         U"\u20AC5"},
        {"\xF0\x9F\x82\xA1", U"\U0001F0A1"},
        {"\xE2\x82", {bad}}, // cut short
        {"\xE2\x82"
         "a",
         {bad, U'a'}},
        {"\x80\xBF"
         "a",
         {bad, bad, U'a'}},                         // stray continuation bytes
        {"\xC0\xAF", {bad, bad}},                   // C0 begins no sequence
        {"\xE0\x80\xAF", {bad, bad, bad}},          // overlong: refused at its second byte
        {"\xED\xA0\x80", {bad, bad, bad}},          // a surrogate
        {"\xF4\x90\x80\x80", {bad, bad, bad, bad}}, // past U+10FFFF
        {"\xFF", {bad}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8::Decode(c.text), c.decoded) << c.text;
        EXPECT_EQ(Utf8::Length(c.text), c.decoded.size()) << c.text;
        // Repaired text must equal the expected code points encoded again, so each bad piece
        // becomes the bytes EF BF BD.
        std::string reencoded;
        for (const char32_t codePoint : c.decoded) {
            Utf8::Append(reencoded, codePoint);
        }
        EXPECT_EQ(Utf8::Repaired(c.text), reencoded) << c.text;
    }
}

TEST(Utf8, OffsetsAndPrefixesStopAtCodePointBoundariesAndTheEnd) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC";
    // Three code points of one, two and three bytes; asking for a fourth stays at the end, byte 6.
    const std::size_t offsets[] = {0, 1, 3, 6, 6};
    for (std::size_t count = 0; count < std::size(offsets); ++count) {
        EXPECT_EQ(Utf8::ByteOffset(text, count), offsets[count]) << count;
        EXPECT_EQ(Utf8::Prefix(text, count).size(), offsets[count]) << count;
    }
    EXPECT_EQ(Utf8::SequenceLength(text, 1), 2u);
    EXPECT_EQ(Utf8::SequenceLength(text, 6), 0u);
}

TEST(Utf8, AppendEncodesScalarsAndReplacesTheRest) {
    std::string text;
    for (const char32_t c :
         {U'a', U'\u00E9', U'\u20AC', U'\U0001F0A1', char32_t{0xD800}, char32_t{0x110000}}) {
        Utf8::Append(text, c);
    }
    // The surrogate D800 and the out-of-range 110000 each become EF BF BD, so six inputs still
    // decode to six.
    EXPECT_EQ(text, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x82\xA1\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Utf8::Decode(text).size(), 6u);
}

} // namespace
