/*
 * Checks how settings text becomes an AppSettings value, and how problems in it are reported.
 * Parse is tested directly on text, while Current is tested through engines started on a folder,
 * which may hold a Settings.json. The rule throughout is that a bad value costs only itself, but
 * text that cannot be read as a JSON object costs everything and gives the built-in defaults.
 * Captured log text shows that each problem is named, and that long or private values are not
 * written out in full.
 */
#include "app/startup/AppSettings.h"
#include "app/data/PlayerGlobalData.h"
#include "engine/log/LogExcerpt.h"
#include "game/StartMain.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>

using engine::testing::LogCapture;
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
    // These two default to empty, so rows that expect no store links can leave them out.
    const char* market = "";
    const char* recommended = "";
};

// The label is added to each failure, because many table rows share these checks.
void ExpectSettings(const AppSettings& s, const Expected& e, const std::string& label) {
    EXPECT_EQ(s.ClearData, e.ClearData) << label;
    EXPECT_EQ(s.testGuide, e.testGuide) << label;
    EXPECT_EQ(s.isCutAdsStartShow, e.isCutAdsStartShow) << label;
    EXPECT_EQ(s.Channel, e.Channel) << label;
    EXPECT_EQ(s.googleTermsUrl, e.terms) << label;
    EXPECT_EQ(s.googlePrivacyUrl, e.privacy) << label;
    EXPECT_EQ(s.supportEmail, e.email) << label;
    EXPECT_EQ(s.appMarketUrl, e.market) << label;
    EXPECT_EQ(s.appQuitReconmentAppUrl, e.recommended) << label;
}

// What an empty object, unreadable text or a missing file yields: Amazon as the channel, cut ads
// on, and no links.
constexpr Expected defaults{false, false, true, GameChannel::Amazon, "", "", ""};

TEST(AppSettings, ParseReadsEveryValueAndKeepsDefaultsForTheRest) {
    // A value of the wrong kind or an unknown channel name falls back to its default without an
    // error reaching the caller.
    const struct {
        const char* name;
        const char* text;
        Expected expected;
    } cases[] = {
        {"everything",
         R"({"Channel": "AppleStore", "ClearData": true, "testGuide": true, "isCutAdsStartShow": false,
             "Google": {"termsUrl": "https://a.example/t", "privacyUrl": "https://a.example/p"},
             "supportEmail": "help@a.example", "appMarketUrl": "https://a.example/m",
             "appQuitReconmentAppUrl": "https://a.example/r"})",
         {true, true, false, GameChannel::AppleStore, "https://a.example/t", "https://a.example/p",
          "help@a.example", "https://a.example/m", "https://a.example/r"}},
        {"empty object", "{}", defaults},
        {"unreadable text", "{\"Channel\": ", defaults},
        {"wrong kinds", R"({"ClearData": "yes", "Channel": 1, "Google": [], "supportEmail": 5})", defaults},
        {"unknown channel", R"({"Channel": "Steam"})", defaults},
    };
    for (const auto& c : cases) {
        ExpectSettings(AppSettings::Parse(c.text), c.expected, c.name);
    }
}

TEST(AppSettings, SettingsProblemsNamedNeitherFileNorKey) {
    // Far longer than a log excerpt. With the 13 characters in front of it the unclosed text is
    // 5013 bytes long, so reading fails at byte 5014.
    const std::string huge(5000, 'h');
    const struct {
        const char* name;
        std::string text;
        std::string warning;
    } cases[] = {
        {"malformed", "{\"Channel\": ",
         "Settings file res/Settings.json is not readable JSON at byte 13 (parse error at line 1, column 13: "
         "syntax "
         "error "
         "while parsing value - unexpected end of input; expected '[', '{', or a literal); using the "
         "built-in "
         "defaults"},
        {"unclosed huge text", R"({"Channel": ")" + huge,
         "Settings file res/Settings.json is not readable JSON at byte 5014 (parse error at line 1, column "
         "5014: "
         "syntax "
         "error while parsing value - invalid string: missing closing quote); using the built-in defaults"},
        {"not an object", "[1, 2]",
         "Settings file res/Settings.json holds an array instead of an object; using the built-in defaults"},
        {"mistyped flag", R"({"ClearData": "yes"})",
         "Settings file res/Settings.json: ClearData is a string, not true or false; using the default"},
        {"mistyped section", R"({"Google": []})",
         "Settings file res/Settings.json: Google is an array, not an object; using the default"},
        {"mistyped link", R"({"Google": {"termsUrl": 7}})",
         "Settings file res/Settings.json: Google.termsUrl is a number, not a text; using the default"},
        {"link that will not open", R"({"appMarketUrl": "http://a.example"})",
         "Settings file res/Settings.json: appMarketUrl \"http://a.example\" is not an https: link"},
        {"huge channel name", R"({"Channel": ")" + huge + R"("})",
         "Settings file res/Settings.json: Channel \"" + huge.substr(0, engine::logExcerptLength) +
             "... (5000 bytes in all)\" is not Amazon, Google or AppleStore; using the default"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        // The second argument is only the name that the warnings use; no file of that name is
        // written here.
        AppSettings::Parse(c.text, "res/Settings.json");
        // Looks for the warning anywhere in the log, so other text around it does not matter.
        EXPECT_NE(log.Text().find(c.warning), std::string::npos) << c.name << ": " << log.Text();
        // Holds even for the 5000-byte channel name, because the warning quotes only an excerpt
        // and gives the full size.
        EXPECT_LT(log.Text().size(), 600U) << c.name;
    }
}

// Each file, written as the build's Settings.json, starts the game on the built-in defaults with
// one warning that names the file and where reading stopped.
TEST(AppSettings, SettingsFileWithAnOutOfRangeNumberAbortedTheStart) {
    // The byte is the last one of the number: six characters come before 1e400, which then ends at
    // byte 11. The second row also shows that a valid Google channel is lost along with the bad
    // number. The nesting row goes far beyond the limit of 512 and reports no position.
    const struct {
        const char* name;
        std::string text;
        std::string warning;
    } cases[] = {
        {"a number beyond a double", R"({"a": 1e400})",
         "is not readable JSON at byte 11 (number overflow parsing '1e400'); using the built-in defaults"},
        {"an out-of-range setting beside good ones",
         R"({"Channel": "Google", "ads": {"closeWatchdogSeconds": -1e400}})",
         "is not readable JSON at byte 60 (number overflow parsing '-1e400'); using the built-in defaults"},
        {"nested 100,000 deep",
         R"({"moreGames": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
         "is not readable JSON (lists and objects nest deeper than 512); using the built-in defaults"},
    };
    for (const auto& c : cases) {
        TempFolder folder;
        // Written before the engine starts on the folder.
        folder.Write("Settings.json", c.text);
        TestEngine engine(folder.path);
        // Created after the engine and still catches the warning, so the file is read by the call
        // to Current and not at engine start.
        LogCapture log;
        ExpectSettings(AppSettings::Current(), defaults, c.name);
        EXPECT_NE(
            log.Text().find("Settings file " + (folder.path / "Settings.json").string() + " " + c.warning),
            std::string::npos)
            << c.name << ": " << log.Text();
    }
}

TEST(AppSettings, StoreLinksWereNeverReadFromTheSettingsFile) {
    TempFolder folder;
    folder.Write(
        "Settings.json",
        R"({"appMarketUrl": "https://a.example/m", "appQuitReconmentAppUrl": "https://a.example/r"})");
    TestEngine engine(folder.path);
    ScopedPrefsStore store;
    // No frame is run afterwards, so adding the component must itself copy the links into the
    // player data.
    engine.scene().CreateObject("StartMain")->AddComponent<StartMain>();
    EXPECT_EQ(*PlayerGlobalData::appMarketUrl, "https://a.example/m");
    EXPECT_EQ(*PlayerGlobalData::appQuitReconmentAppUrl, "https://a.example/r");
}

TEST(AppSettings, TheShippedSettingsFileIsWellFormed) {
    TestEngine engine(std::filesystem::path(ORVANTA_SOURCE_DIR) / "resources");
    // The recommended link is left out of this row, so it is expected to be empty.
    ExpectSettings(AppSettings::Current(),
                   {false, false, true, GameChannel::Google, "https://orvanta.example/terms",
                    "https://orvanta.example/privacy", "support@orvanta.example",
                    "https://orvanta.example/store/orvanta"},
                   "resources/Settings.json");
    const AppSettings& shipped = AppSettings::Current();
    EXPECT_EQ(shipped.storeProductPrefix, "com.velmora.orvanta.");
    EXPECT_EQ(shipped.storePublicKey, "") << "no key ships with the game";
    EXPECT_EQ(shipped.storePrices.size(), 18U);
    EXPECT_FALSE(shipped.interstitialAdUnitId.empty());
    EXPECT_FALSE(shipped.rewardedAdUnitId.empty());
}

// The prefix with a slash and dots is refused and stays empty. Of the two listing entries only the
// text price is kept, since x is a number, and 9000 seconds is not accepted and reads as 10. Each
// refusal is logged under its full dotted key.
TEST(AppSettings, StoreAndAdvertValuesAreChecked) {
    LogCapture log;
    const AppSettings read = AppSettings::Parse(
        R"({"store": {"productPrefix": "com.Evil/../", "publicKey": "KEY-1234", "listing": {"vip": "$1", "x": 3}},
            "ads": {"interstitialUnitId": "i", "rewardedUnitId": "r", "closeWatchdogSeconds": 9000}})");
    EXPECT_EQ(read.storeProductPrefix, "");
    EXPECT_EQ(read.storePublicKey, "KEY-1234");
    EXPECT_EQ(read.storePrices.size(), 1U);
    EXPECT_EQ(read.storePrices.at("vip"), "$1");
    EXPECT_EQ(read.interstitialAdUnitId, "i");
    EXPECT_EQ(read.adCloseWatchdogSeconds, 10);
    EXPECT_NE(log.Text().find("store.productPrefix"), std::string::npos);
    EXPECT_NE(log.Text().find("store.listing.x"), std::string::npos);
    EXPECT_NE(log.Text().find("ads.closeWatchdogSeconds"), std::string::npos);
    // The rest of the log is filled by the refusals above, so this search runs over real text.
    EXPECT_EQ(log.Text().find("KEY-1234"), std::string::npos) << "the key is never logged";
}

TEST(AppSettings, MoreGamesLinksKeepTheirOrder) {
    // A link of the wrong scheme stays in the list, unlike a value that is not a list at all,
    // which gives an empty one.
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
        // This engine must be gone before the next one starts, hence the inner block.
        TestEngine engine(folder.path);
        EXPECT_TRUE(AppSettings::Current().ClearData);
    }
    TestEngine withoutFile;
    // ClearData is false again, so nothing read for the first engine carries over to the second.
    ExpectSettings(AppSettings::Current(), defaults, "missing resource");
}

} // namespace
