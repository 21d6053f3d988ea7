// Links on a computer where nothing opens them: every button that hands a link to the system
// shows its address in a message box instead of doing nothing.
#include "scenes/LobbySession.h"

#include "app/startup/AppLinks.h"
#include "engine/os/OsServices.h"

using namespace lobbytest;

namespace {

constexpr const char* linkBox = "Canvas/UIRoot/MessageBoxLinkTip";
constexpr const char* termsGate = "Canvas/UIRoot/WelcomeUI";
// A program that is not installed anywhere: starting it fails at once.
constexpr const char* missingOpener = "orvanta-no-such-opener";

std::string Shown(const std::string& address) {
    return std::string(AppLinks::unopenedText) + "\n" + address;
}

class UnopenedLink : public ::testing::Test {
protected:
    LobbySession game;

    engine::OsServices& Os() { return *game.engine().GetSystem<engine::OsServices>(); }

    std::string MailShown() {
        return Shown("support@orvanta.example\nSubject: Feedback From Orvanta [" + Os().DeviceModel() +
                     "]  " + Os().ApplicationVersion());
    }

    void ExpectTheBoxShows(const std::string& text) {
        ExpectPasses(game.player().ExpectActive(linkBox, true));
        ExpectPasses(
            game.player().ExpectText(std::string(linkBox) + "/Content/Tile", AppLinks::unopenedTitle));
        ExpectPasses(game.player().ExpectText(std::string(linkBox) + "/Content/Content", text));
    }

    void CloseTheBox() {
        ExpectPasses(game.player().Click(std::string(linkBox) + "/Content/Ok"));
        game.player().Wait(0.5);
        EXPECT_EQ(game.player().Find(linkBox), nullptr);
    }

    // Presses `button`, waits, and reads the box; the screen that held the button stays.
    void PressAndExpectTheBox(const std::string& button, const std::string& text) {
        ExpectPasses(game.player().Click(button));
        game.player().Wait(0.5);
        ExpectTheBoxShows(text);
        CloseTheBox();
    }
};

TEST_F(UnopenedLink, TheTermsGateLinksShowTheirAddressAndTheGateStays) {
    game.player().Wait(0.2);
    Os().UseOpener(missingOpener);
    PressAndExpectTheBox(std::string(termsGate) + "/Content/Terms", Shown("https://orvanta.example/terms"));
    PressAndExpectTheBox(std::string(termsGate) + "/Content/privacy",
                         Shown("https://orvanta.example/privacy"));
    ExpectPasses(game.player().ExpectActive(termsGate, true));
    EXPECT_TRUE(Os().RecordedLinks().empty());
}

TEST_F(UnopenedLink, AnOpenerThatEndsInFailureIsReportedAFrameLater) {
    game.player().Wait(0.2);
    // Starts, then exits with 1, as the opener does when no browser is installed.
    Os().UseOpener("false");
    ExpectPasses(game.player().Click(std::string(termsGate) + "/Content/Terms"));
    for (int frame = 0; frame < 200 && game.player().Find(linkBox) == nullptr; ++frame) {
        game.player().Wait(0.05);
    }
    game.player().Wait(0.5);
    ExpectTheBoxShows(Shown("https://orvanta.example/terms"));
}

TEST_F(UnopenedLink, TheMailAndFeedbackButtonsShowTheSupportAddressAndSubject) {
    game.EnterFromTheTermsGate();
    Os().UseOpener(missingOpener);
    PressAndExpectTheBox(Lobby("TopBar/Email"), MailShown());

    ExpectPasses(game.player().Click(Lobby("TopBar/Set")));
    game.player().Wait(0.5);
    PressAndExpectTheBox("Canvas/UIRoot/VideoPukerSetUI/Content/FeedBackButton", MailShown());
}

TEST_F(UnopenedLink, ALinkThatOpensShowsNoBox) {
    game.EnterFromTheTermsGate();
    ExpectPasses(game.player().Click(Lobby("TopBar/Email")));
    game.player().Wait(0.5);
    EXPECT_EQ(game.player().Find(linkBox), nullptr);
    ASSERT_EQ(Os().RecordedLinks().size(), 1u);
}

} // namespace
