/*
 * Checks how the JSON text of level rules is read, checked and served back. The text comes from
 * rulersReader, ReadVideoPukerRulersData parses it, and RulerByLevel then gives a level's entry or
 * null. The other accessors answer for the level in play, and pays also depend on nowBreauceTimes,
 * the coins bet. All of this is static state that outlives a test, so each test that reads rules
 * loads its own first.
 */
#include "poker/intcard/LegacyRulesFixture.h"
#include "poker/intcard/VideoPukerDataMannager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace {

class VideoPukerRulerTest : public LegacyRulesFixture {};

TEST_F(VideoPukerRulerTest, ASoundEntryConfiguresItsLevel) {
    Configure(StandardLevels(), Natural);
    ASSERT_NE(VideoPukerDataMannager::RulerInPlay(), nullptr);
    EXPECT_EQ(VideoPukerDataMannager::levelName(), "TEST LEVEL 1");
    EXPECT_EQ(VideoPukerDataMannager::rewardMethName(), "GetTimeBuyPlayType1");
    EXPECT_EQ(VideoPukerDataMannager::pukerYazhulevelValues(), (std::vector<std::int64_t>{20, 100, 200}));
    EXPECT_EQ(VideoPukerDataMannager::specilTypeToTimes(),
              (std::vector<int>{5, 10, 15, 20, 30, 45, 125, 250, 4000}));
    // Ranks run from 1, the ace, to 13, the king, so jacks or better ends in 1 and not in 14.
    EXPECT_EQ(VideoPukerDataMannager::jackBetterContantPukers(), (std::vector<int>{11, 12, 13, 1}));
    EXPECT_EQ(VideoPukerDataMannager::GetRulersByLevel(Natural)->at("levelname"), "TEST LEVEL 1");
    EXPECT_FALSE(VideoPukerDataMannager::GetRulersByLevel(5));
}

TEST_F(VideoPukerRulerTest, PaysFollowTheCoinsBet) {
    Configure(StandardLevels(), Natural);
    struct Case {
        int coins;
        int row;
        int pay;
    };
    // Rows count from 0 here, one less than the row a reward rule returns. One to four coins
    // multiply the single-coin pay, so 3 coins on row 5 give 3 * 9 = 27 and 4 on row 8 give 4 *
    // 250 = 1000. Five coins read their own list, where row 8 is 4000 and not 1250. Row 9 is past
    // the nine rows and pays 0, as does a bet of no coins.
    const Case cases[] = {{1, 0, 1},   {3, 5, 27}, {4, 8, 1000}, {5, 8, 4000},
                          {5, 6, 125}, {1, 9, 0},  {0, 0, 0}};
    for (const auto& [coins, row, pay] : cases) {
        VideoPukerDataMannager::nowBreauceTimes = coins;
        EXPECT_EQ(VideoPukerDataMannager::GetRewarTimesByBetTimes(row), pay)
            << coins << " coins, row " << row;
    }
}

// Each broken entry leaves its level unconfigured, says why, and leaves the other levels alone.
TEST_F(VideoPukerRulerTest, ABrokenEntryLeavesOnlyItsLevelUnconfigured) {
    struct Case {
        const char* fault;
        std::function<void(nlohmann::json&)> breakIt;
        const char* logged;
    };
    // The pay lists and the row names must have equal lengths, 9 each in the sound entry. A pay
    // must also leave room for five coins: 500000000 fits an int, but five times it is 2500000000,
    // above 2147483647. For a list of 100,000 items the log names the kind of value found.
    const Case cases[] = {
        {"a key is missing", [](nlohmann::json& e) { e.erase("ratety"); }, "lacks \"ratety\""},
        {"the row names are short", [](nlohmann::json& e) { e["timesname"].erase(0); }, "lengths 9, 9 and 8"},
        {"the five-coin list is long", [](nlohmann::json& e) { e["specil5times"].push_back(1); },
         "lengths 9, 10"},
        {"the rule is unknown", [](nlohmann::json& e) { e["rewardmeth_name"] = "GetTimeBuyPlayType22"; },
         "unknown rule"},
        {"the rule is not a member of the family",
         [](nlohmann::json& e) { e["rewardmeth_name"] = "GetPuker"; }, "unknown rule"},
        {"a pay is negative", [](nlohmann::json& e) { e["times"][2] = -3; }, "out of range"},
        {"a pay overflows five coins", [](nlohmann::json& e) { e["times"][8] = 500000000; }, "out of range"},
        {"a pay overflows 64 bits", [](nlohmann::json& e) { e["times"][8] = 18446744073709551615ULL; },
         "out of range"},
        {"a pay is not whole", [](nlohmann::json& e) { e["times"][0] = 1.5; }, "not a whole number"},
        {"a pay is a text", [](nlohmann::json& e) { e["times"][0] = "1"; }, "not a whole number"},
        {"a pay is a long list", [](nlohmann::json& e) { e["times"][0] = std::vector<int>(100'000, 1); },
         "\"times\" holds a list, not a whole number"},
        {"a title is a long list", [](nlohmann::json& e) { e["levelname"] = std::vector<int>(100'000, 1); },
         "\"levelname\" holds a list, not a text"},
        {"no bet amount", [](nlohmann::json& e) { e["yazhulevel"] = nlohmann::json::array(); },
         "no bet amount"},
        {"a bet amount of 0", [](nlohmann::json& e) { e["yazhulevel"][0] = 0; }, "out of range"},
        {"no paytable row",
         [](nlohmann::json& e) { e["times"] = e["specil5times"] = e["timesname"] = nlohmann::json::array(); },
         "lengths 0, 0 and 0"},
        {"a qualifying rank of 14", [](nlohmann::json& e) { e["jacksbetter"][0] = 14; }, "out of range"},
        {"a wild code that is no wild card", [](nlohmann::json& e) { e["tingyong"] = {21}; }, "wild code"},
        {"a wild code twice",
         [](nlohmann::json& e) {
             // Two chances go with the two codes, so the lists agree in length and the repeated
             // code is the one fault.
             e["tingyong"] = {161, 161};
             e["ratety"] = {0.1, 0.1};
         },
         "twice"},
        {"a chance above 1",
         [](nlohmann::json& e) {
             e["tingyong"] = {152};
             e["ratety"] = {1.5};
         },
         "chance"},
        {"chances unlike the wild list", [](nlohmann::json& e) { e["tingyong"] = {152}; },
         "wild chance list"},
        {"the title is a number", [](nlohmann::json& e) { e["levelname"] = 7; }, "not a text"},
        {"the level is outside the grid", [](nlohmann::json& e) { e["level"] = 41; }, "out of range"},
    };
    for (const auto& [fault, breakIt, logged] : cases) {
        // A fresh copy each time, or the faults would pile up and an earlier one could hide the
        // one under test.
        auto levels = StandardLevels();
        breakIt(levels["levels"][0]);
        engine::testing::LogCapture log;
        Configure(levels, Natural);
        EXPECT_EQ(VideoPukerDataMannager::RulerInPlay(), nullptr) << fault;
        EXPECT_FALSE(VideoPukerDataMannager::pukerTypeToTimes()) << fault;
        EXPECT_NE(log.Text().find(logged), std::string::npos) << fault << ": " << log.Text();
        EXPECT_NE(VideoPukerDataMannager::RulerByLevel(Deuces), nullptr) << fault;
    }
}

TEST_F(VideoPukerRulerTest, ABrokenFileConfiguresNothing) {
    for (const char* text : {"", "{", "[]", R"({"levels": 3})", R"({"level": []})"}) {
        engine::testing::LogCapture log;
        // The reader is static and outlives this pass of the loop. It captures a pointer, which
        // stays valid because the texts are string literals.
        VideoPukerDataMannager::rulersReader = [text] { return std::optional<std::string>(text); };
        VideoPukerDataMannager::ReadVideoPukerRulersData();
        EXPECT_EQ(VideoPukerDataMannager::RulerByLevel(1), nullptr) << text;
        EXPECT_NE(log.Text().find("no level is configured"), std::string::npos) << text;
    }
}

TEST_F(VideoPukerRulerTest, RulesNestedDeepOverflowedTheStack) {
    std::string text = StandardLevels().dump();
    const std::string head = R"({"levels":[{)";
    // The insertion below counts on the first entry starting right after this head, which holds
    // for the compact form dump() writes.
    ASSERT_EQ(text.rfind(head, 0), 0U);
    text.insert(head.size(), R"("notes":)" + std::string(100'000, '[') + std::string(100'000, ']') + ",");
    engine::testing::LogCapture log;
    VideoPukerDataMannager::rulersReader = [text] { return std::optional<std::string>(text); };
    VideoPukerDataMannager::ReadVideoPukerRulersData();
    // Deuces is not the entry that holds the nested list. Unlike a broken entry, nesting past the
    // limit costs every level its rules.
    EXPECT_EQ(VideoPukerDataMannager::RulerByLevel(Deuces), nullptr);
    EXPECT_NE(log.Text().find("nests deeper than 512; no level is configured"), std::string::npos)
        << log.Text();
}

TEST_F(VideoPukerRulerTest, ALevelNamedTwiceKeepsItsFirstEntry) {
    auto levels = StandardLevels();
    // It differs from the first entry in its rule, so the name read back tells which of the two
    // was kept.
    auto again = Entry(Natural, {}, {1}, "GetTimeBuyPlayType4");
    levels["levels"].push_back(again);
    engine::testing::LogCapture log;
    Configure(levels, Natural);
    EXPECT_EQ(VideoPukerDataMannager::rewardMethName(), "GetTimeBuyPlayType1");
    EXPECT_NE(log.Text().find("twice"), std::string::npos);
}

TEST_F(VideoPukerRulerTest, TheLevelBonusIsAFifthToTheNearestCent) {
    struct Case {
        std::int64_t win;
        std::int64_t withBonus;
    };
    constexpr auto top = std::numeric_limits<std::int64_t>::max();
    // Six fifths of a whole number never ends in exactly a half, so rounding has no ties: 2 gives
    // 2.4 and stays 2, 3 gives 3.6 and becomes 4. The win top / 6 * 5 - 5 is five times (top / 6 -
    // 1), so its result is exactly six times that and still fits. For top itself the bonus would
    // overflow, and the win comes back unchanged, as a negative one does.
    const Case cases[] = {{0, 0},
                          {1, 1},
                          {2, 2},
                          {3, 4},
                          {4, 5},
                          {5, 6},
                          {25, 30},
                          {99, 119},
                          {123456789, 148148147},
                          {top / 6 * 5 - 5, (top / 6 - 1) * 6},
                          {top, top},
                          {-5, -5}};
    for (const auto& [win, withBonus] : cases) {
        EXPECT_EQ(VideoPukerDataMannager::GetLevelBonusWin(win), withBonus) << win;
    }
}

} // namespace
