/*
 * Checks that LogQuote puts a value in quotes, shows at most logQuoteShownBytes of it and gives
 * the full length of what it cut.
 */
#include "engine/log/LogQuote.h"

#include <gtest/gtest.h>

using engine::LogQuote;
using engine::logQuoteShownBytes;

namespace {

TEST(LogQuote, ShortValuesAreQuotedWholeAndLongOnesCutWithTheirLength) {
    const std::string limit(logQuoteShownBytes, 'a');
    const std::string euro = "\xE2\x82\xAC";
    // A three-byte character across the cut is left out whole, never split.
    const std::string straddling = std::string(logQuoteShownBytes - 1, 'b') + euro + "tail";
    // The lengths 65 and 70 are written out for a limit of 64: 64 + 1, and 63 letters + 3 bytes of
    // the euro sign + 4 of "tail". Changing the limit means changing them too.
    const struct {
        const char* name;
        std::string value;
        std::string expected;
    } cases[] = {
        {"empty", "", "\"\""},
        {"short", "5000", "\"5000\""},
        {"exactly the shown length", limit, "\"" + limit + "\""},
        {"one byte over", limit + "z", "\"" + limit + "...\" (65 bytes)"},
        {"a character across the cut", straddling,
         "\"" + std::string(logQuoteShownBytes - 1, 'b') + "...\" (70 bytes)"},
        {"ten mebibytes", std::string(10 << 20, '7'),
         "\"" + std::string(logQuoteShownBytes, '7') + "...\" (10485760 bytes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LogQuote(c.value), c.expected);
    }
}

} // namespace
