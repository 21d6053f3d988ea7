// The speed bingo settings popup, opened by the bingo top bar's Set (shown only in the bar's
// lobby form, so the tests switch the bar to it): its switches, feedback mail and closing.
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "bingo/ui/TopBarCtrl.h"
#include "engine/os/OsServices.h"

using namespace bingo_scenes;

namespace {

constexpr const char* popup = "Canvas/UIRoot/BingoTimeSetUI";
constexpr const char* clickSound = "oneshot:Sound/Bingo/button_click";

class BingoSettings : public ::testing::Test {
protected:
    void Open() {
        if (!bingo.IsOpen(betScreen)) {
            bingo.OpenBetScreen();
            bingo.player().Wait(0.3);
        }
        ASSERT_NE(TopBarCtrl::instance.Get(), nullptr);
        TopBarCtrl::instance->topBarType(TopBarType::Dating);
        bingo.player().Frames(1);
        ExpectPasses(bingo.player().Click(std::string(betScreen) + "/TopBar/Set"));
        bingo.player().Wait(0.35);
    }

    void Press(const std::string& child) {
        ExpectPasses(bingo.player().Click(std::string(popup) + "/Content/" + child));
        bingo.player().Frames(1);
    }

    const std::vector<std::string>& Sounds() { return bingo.session().SoundsPlayed(); }

    // What was played since `from`, music requests and clicks only.
    std::vector<std::string> HeardSince(std::size_t from) {
        std::vector<std::string> heard;
        for (std::size_t i = from; i < Sounds().size(); ++i) {
            const std::string& entry = Sounds()[i];
            if (entry == clickSound || entry == "music-stop" || entry.starts_with("music:")) {
                heard.push_back(entry.starts_with("music:") ? "music" : entry);
            }
        }
        return heard;
    }

    TempFolder data;
    SpeedBingoPlayer bingo{data.path};
};

TEST_F(BingoSettings, TheSwitchesStoreTheirFlagsAndMusicRestarts) {
    Open();
    ASSERT_TRUE(bingo.IsOpen(popup));
    const struct {
        const char* toggle;
        bool effects;
        bool music;
        std::vector<std::string> heard;
    } presses[] = {
        {"SoundEffect", false, true, {}}, // turning effects off is silent
        {"SoundEffect", true, true, {clickSound}},
        {"Music", true, false, {clickSound, "music-stop"}},
        {"Music", true, true, {clickSound, "music"}}, // the music starts again from its beginning
    };
    for (const auto& press : presses) {
        const std::size_t before = Sounds().size();
        Press(press.toggle);
        EXPECT_EQ(PrefsKeys::PlayerSetSoundEffect.Get(), press.effects) << press.toggle;
        EXPECT_EQ(PrefsKeys::PlayerSetBackgroundMusic.Get(), press.music) << press.toggle;
        EXPECT_EQ(HeardSince(before), press.heard) << press.toggle;
    }
}

TEST_F(BingoSettings, ASwitchStoredOffIsStoredAgainAndClickedWhenItOpens) {
    PrefsKeys::PlayerSetBackgroundMusic.Set(false);
    bingo.OpenBetScreen();
    bingo.player().Wait(0.3);
    const std::size_t before = Sounds().size();
    Open();
    EXPECT_FALSE(PrefsKeys::PlayerSetBackgroundMusic.Get());
    // Set's click and the music switch's; the music stays off, so re-applying it starts nothing.
    EXPECT_EQ(HeardSince(before), (std::vector<std::string>{clickSound, clickSound}));
    ExpectPasses(bingo.player().ExpectActive(std::string(popup) + "/Content/Music/On", false));
    ExpectPasses(bingo.player().ExpectActive(std::string(popup) + "/Content/SoundEffect/On", true));
}

TEST_F(BingoSettings, FeedbackOpensAnEncodedMailToTheSupportAddress) {
    Open();
    Press("FeedBackButton");
    const auto& links = bingo.session().engine().GetSystem<engine::OsServices>()->RecordedLinks();
    ASSERT_FALSE(links.empty());
    const std::string& link = links.back();
    EXPECT_TRUE(link.starts_with("mailto:support@orvanta.example?subject=Feedback%20From%20Orvanta%20%5B"))
        << link;
    EXPECT_NE(link.find("%5D%20%20"), std::string::npos) << link;
    EXPECT_TRUE(link.ends_with("&body=")) << link;
    EXPECT_EQ(link.find(' '), std::string::npos) << link;
}

TEST_F(BingoSettings, ADoubleCloseClosesOnce) {
    Open();
    Press("CloseButton");
    Press("CloseButton");
    bingo.player().Wait(0.35);
    EXPECT_EQ(bingo.player().Find(popup), nullptr);
    // Opened again at once, the popup stays: no second close was waiting.
    Open();
    bingo.player().Wait(0.5);
    EXPECT_TRUE(bingo.IsOpen(popup));
}

} // namespace
