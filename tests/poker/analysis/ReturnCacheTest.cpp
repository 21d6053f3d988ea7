/*
 * Tests an on-disk cache of exact returns, giving each test its own temporary folder so that no
 * entry carries over. An entry is found by paytable hash, hand count and column. Store writes it,
 * Load reads it back or yields nothing, and Get solves on a miss and reads from then on. The
 * parameterized suite plants broken files where the cache will look, and expects a miss with one
 * log line, then a Store that replaces the file.
 */
#include "poker/analysis/ReturnCache.h"

#include "poker/analysis/AnalysisSupport.h"
#include "poker/analysis/PaytableSolver.h"
#include "support/LogCapture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class ReturnCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-analysis-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs the string's own buffer,
        // and folder can be set only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        // The error_code overload reports a failed removal without throwing, so cleanup does not
        // fail a test.
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    void WriteCache(uint64_t hash, int hands, const std::string& text) const {
        // An ofstream does not create missing parent folders, and no Store has run yet to do so.
        std::filesystem::create_directories(folder / "analysis");
        std::ofstream(ReturnCache(folder).FileFor(hash, hands), std::ios::binary) << text;
    }

    std::filesystem::path folder;
};

TEST_F(ReturnCacheTest, StoredReturnIsReadBackForItsPaytableAndHands) {
    const ReturnCache cache(folder);
    const ExactReturn stored{WideInt{995439} * 1000000000000LL, WideInt{1000000} * 1000000000000LL};
    cache.Store(42, 1, 5, stored);
    // FileFor takes just the hash and hand count, so column 1 shares a file with column 5. The
    // loads below show that the second Store keeps the first entry.
    cache.Store(42, 1, 1, {1, 3});
    ASSERT_TRUE(cache.Load(42, 1, 5).has_value());
    EXPECT_TRUE(*cache.Load(42, 1, 5) == stored);
    EXPECT_TRUE(*cache.Load(42, 1, 1) == (ExactReturn{1, 3}));
    // Each of these three misses changes a single part of the key: the column, the hand count,
    // then the hash.
    EXPECT_FALSE(cache.Load(42, 1, 2).has_value());
    EXPECT_FALSE(cache.Load(42, 10, 5).has_value());
    EXPECT_FALSE(cache.Load(43, 1, 5).has_value());
    EXPECT_TRUE(std::filesystem::exists(folder / "analysis"));
}

struct BadFile {
    const char* name;
    const char* text;
};

// Load is asked for hash 42 (2a in hexadecimal, padded to 16 digits), 1 hand and column 5. After
// the first two rows, each text departs from a readable file in one respect, such as paytable 2b,
// which is 43.
const BadFile badFiles[] = {
    {"Empty", ""},
    {"NotJson", "\x01\x02garbage"},
    {"CutShort",
     R"({"version":1,"paytable":"000000000000002a","hands":1,"returns":{"5":{"numerator":"1","denom)"},
    {"OtherVersion",
     R"({"version":0,"paytable":"000000000000002a","hands":1,"returns":{"5":{"numerator":"1","denominator":"2"}}})"},
    {"OtherPaytable",
     R"({"version":1,"paytable":"000000000000002b","hands":1,"returns":{"5":{"numerator":"1","denominator":"2"}}})"},
    {"OtherHands",
     R"({"version":1,"paytable":"000000000000002a","hands":2,"returns":{"5":{"numerator":"1","denominator":"2"}}})"},
    {"ZeroDenominator",
     R"({"version":1,"paytable":"000000000000002a","hands":1,"returns":{"5":{"numerator":"1","denominator":"0"}}})"},
    {"NumberNotText",
     R"({"version":1,"paytable":"000000000000002a","hands":1,"returns":{"5":{"numerator":1,"denominator":"2"}}})"},
    {"NoSuchColumn",
     R"({"version":1,"paytable":"000000000000002a","hands":1,"returns":{"9":{"numerator":"1","denominator":"2"}}})"},
    {"ReturnsNotObject", R"({"version":1,"paytable":"000000000000002a","hands":1,"returns":[1,2]})"},
};

class ReturnCacheBadFile : public ReturnCacheTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(ReturnCacheBadFile, IsIgnoredWithOneLogLineAndReplacedOnStore) {
    WriteCache(42, 1, GetParam().text);
    const ReturnCache cache(folder);
    {
        engine::testing::LogCapture log;
        EXPECT_FALSE(cache.Load(42, 1, 5).has_value());
        const std::string text = log.Text();
        EXPECT_NE(text.find("solved again"), std::string::npos);
        // The first newline must be the last character, which means one line. Empty text would
        // also pass, as both sides become npos, so the search above is what proves that something
        // was logged.
        EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    }
    cache.Store(42, 1, 5, {2, 3});
    EXPECT_TRUE(*cache.Load(42, 1, 5) == (ExactReturn{2, 3}));
}

// The row's name becomes the test's suffix, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Files, ReturnCacheBadFile, ::testing::ValuesIn(badFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReturnCacheTest, ContentHashFollowsRowsPaysAndDeck) {
    const auto jacks = AnalysisSupport::Paytable("BuildJacksOrBetter");
    const auto again = AnalysisSupport::Paytable("BuildJacksOrBetter");
    const auto bonus = AnalysisSupport::Paytable("BuildBonusPoker");
    const auto drawBonus = AnalysisSupport::Paytable("BuildBonusDrawPoker");
    EXPECT_EQ(ReturnCache::ContentHash(*jacks), ReturnCache::ContentHash(*again));
    EXPECT_NE(ReturnCache::ContentHash(*jacks), ReturnCache::ContentHash(*bonus));
    // The same rows with one pay changed (a full house of 8 instead of 7).
    EXPECT_NE(ReturnCache::ContentHash(*bonus), ReturnCache::ContentHash(*drawBonus));
}

// Solved once, then read: a value planted in the file comes back, so the second call did not solve.
TEST_F(ReturnCacheTest, GetSolvesOnceAndThenReads) {
    if (AnalysisSupport::Sanitized) {
        GTEST_SKIP() << "a whole return takes minutes under the sanitizers";
    }
    const auto paytable = AnalysisSupport::Paytable("NoSuchPaytable");
    const ReturnCache cache(folder);
    const ExactReturn solved = cache.Get(*paytable, 1, 1);
    // This paytable returns zero, so the 5/7 planted below cannot be mistaken for a fresh
    // solution.
    EXPECT_EQ(solved.numerator, 0);
    const uint64_t hash = ReturnCache::ContentHash(*paytable);
    cache.Store(hash, 1, 1, {5, 7});
    EXPECT_TRUE(cache.Get(*paytable, 1, 1) == (ExactReturn{5, 7}));
}

} // namespace
