#include "app/startup/AppSettings.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::testing::TempFolder;
using engine::testing::TestEngine;

namespace {

struct Expected {
    bool ClearData;
    bool testGuide;
    bool isCutAdsStartShow;
    GameChannel Channel;
    const char* terms;
    const char* privacy;
    const char* email;
};

void ExpectSettings(const AppSettings& s, const Expected& e, const std::string& label) {
    EXPECT_EQ(s.ClearData, e.ClearData) << label;
    EXPECT_EQ(s.testGuide, e.testGuide) << label;
    EXPECT_EQ(s.isCutAdsStartShow, e.isCutAdsStartShow) << label;
    EXPECT_EQ(s.Channel, e.Channel) << label;
    EXPECT_EQ(s.googleTermsUrl, e.terms) << label;
    EXPECT_EQ(s.googlePrivacyUrl, e.privacy) << label;
    EXPECT_EQ(s.supportEmail, e.email) << label;
}

constexpr Expected defaults{false, false, true, GameChannel::Amazon, "", "", ""};

TEST(AppSettings, ParseReadsEveryValueAndKeepsDefaultsForTheRest) {
    const struct {
        const char* name;
        const char* text;
        Expected expected;
    } cases[] = {
        {"everything",
         R"({"Channel": "AppleStore", "ClearData": true, "testGuide": true, "isCutAdsStartShow": false,
             "Google": {"termsUrl": "https://a.example/t", "privacyUrl": "https://a.example/p"},
             "supportEmail": "help@a.example"})",
         {true, true, false, GameChannel::AppleStore, "https://a.example/t", "https://a.example/p",
          "help@a.example"}},
        {"empty object", "{}", defaults},
        {"unreadable text", "{\"Channel\": ", defaults},
        {"wrong kinds", R"({"ClearData": "yes", "Channel": 1, "Google": [], "supportEmail": 5})", defaults},
        {"unknown channel", R"({"Channel": "Steam"})", defaults},
    };
    for (const auto& c : cases) {
        ExpectSettings(AppSettings::Parse(c.text), c.expected, c.name);
    }
}

TEST(AppSettings, TheShippedSettingsFileIsWellFormed) {
    TestEngine engine(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources");
    ExpectSettings(AppSettings::Current(),
                   {false, false, true, GameChannel::Google, "https://orvanta.example/terms",
                    "https://orvanta.example/privacy", "support@orvanta.example"},
                   "resources/Settings.json");
}

TEST(AppSettings, MoreGamesLinksKeepTheirOrder) {
    const struct {
        const char* text;
        std::vector<std::string> links;
    } cases[] = {
        {R"({"moreGames": ["https://a.example/1", "https://a.example/2"]})",
         {"https://a.example/1", "https://a.example/2"}},
        {R"({"moreGames": ["http://a.example/1"]})", {"http://a.example/1"}}, // kept, refused when opened
        {R"({"moreGames": "https://a.example/1"})", {}},
        {"{}", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AppSettings::Parse(c.text).moreGamesUrls, c.links) << c.text;
    }
}

TEST(AppSettings, EachEngineReadsItsOwnFile) {
    TempFolder folder;
    folder.Write("Settings.json", R"({"ClearData": true})");
    {
        TestEngine engine(folder.path);
        EXPECT_TRUE(AppSettings::Current().ClearData);
    }
    TestEngine withoutFile;
    ExpectSettings(AppSettings::Current(), defaults, "missing resource");
}

} // namespace
