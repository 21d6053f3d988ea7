/*
 * Checks that text of any length is shortened before it reaches a log line. LogExcerpt returns
 * input up to logExcerptLength bytes unchanged and cuts longer input, adding its full size;
 * LogQuote does the same inside quotes.
 */
#include "engine/log/LogExcerpt.h"

#include <gtest/gtest.h>

using engine::LogExcerpt;
using engine::logExcerptLength;
using engine::LogQuote;

namespace {

TEST(LogExcerpt, HugeInputIsCutAndSaysHowLongItWas) {
    const std::string atLimit(logExcerptLength, 'a');
    const std::string huge(100 << 20, 'b');
    // A two-byte character straddling the cut is left out whole.
    const std::string straddling = std::string(logExcerptLength - 1, 'c') + "\xC3\xA9" + "tail";
    // The sizes are those of the uncut input: 100 << 20 is 104857600. In the straddling case one
    // byte of room is left, too little for the two-byte character, so the result ends one byte
    // below the limit.
    const struct {
        const char* name;
        std::string input;
        std::string expected;
    } cases[] = {
        {"empty", "", ""},
        {"short", "click Canvas/Deal", "click Canvas/Deal"},
        {"at the limit", atLimit, atLimit},
        {"over the limit", huge, std::string(logExcerptLength, 'b') + "... (104857600 bytes in all)"},
        {"character at the cut", straddling,
         std::string(logExcerptLength - 1, 'c') + "... (" + std::to_string(straddling.size()) +
             " bytes in all)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogExcerpt(c.input), c.expected) << c.name;
    }
}

// The dots stand inside the quotes and the size outside, so the size cannot be mistaken for part
// of the value.
TEST(LogExcerpt, QuotedValuesAreCutAlikeWithTheLengthOutsideTheQuotes) {
    const std::string limit(logExcerptLength, 'a');
    const struct {
        const char* name;
        std::string value;
        std::string expected;
    } cases[] = {
        {"empty", "", "\"\""},
        {"short", "5000", "\"5000\""},
        {"exactly the shown length", limit, "\"" + limit + "\""},
        {"ten mebibytes", std::string(10 << 20, '7'),
         "\"" + std::string(logExcerptLength, '7') + "...\" (10485760 bytes in all)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LogQuote(c.value), c.expected) << c.name;
    }
}

} // namespace
