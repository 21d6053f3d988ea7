/*
 * Runs the game on temporary folders and follows its start: the terms gate on a first run, the
 * loading bar, then the closing of the loading screen, with the count of runs kept in the saved
 * preferences. The tests press Accept through the scene driver and advance time in chosen steps,
 * so the waits add up to positions on one timeline. Some reuse a data folder or seed its store to
 * imitate later runs; others pass a resource folder with files left out or altered to see how the
 * start copes.
 */
#include "app/data/PrefsKeys.h"
#include "app/screens/GameTypeMannager.h"
#include "engine/store/PreferenceStore.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>

using engine::testing::GameSession;
using engine::testing::TempFolder;

namespace {

constexpr const char* loadingText = "Canvas/UIRoot/LoadingUI/Content/ProgressText/Text";
constexpr const char* loadingScreen = "Canvas/UIRoot/LoadingUI";
constexpr const char* termsGate = "Canvas/UIRoot/WelcomeUI";

void ExpectPasses(const engine::StepResult& step) {
    EXPECT_TRUE(step.ok) << step.message;
}

// The game's own copies of only these resource files.
void CopyResources(const TempFolder& resources, std::initializer_list<const char*> files) {
    for (const char* file : files) {
        // Copying a file does not create its directories, so the parents are made first; the
        // relative path is kept because the game looks its resources up by it.
        std::filesystem::create_directories((resources.path / file).parent_path());
        std::filesystem::copy_file(std::filesystem::path(ORVANTA_RESOURCE_DIR) / file, resources.path / file);
    }
}

TEST(Startup, FirstRunWaitsForTheTermsThenLoadsAndCountsTheRun) {
    TempFolder data;
    GameSession game(data.path);
    auto& player = game.player();

    player.Wait(2);
    ExpectPasses(player.ExpectActive(termsGate, true));
    ExpectPasses(player.ExpectText(loadingText, "Loading:0%"));

    ExpectPasses(player.Click(std::string(termsGate) + "/Content/Accept"));
    // Acceptance is readable right after the press, half a second before the gate leaves the
    // screen.
    EXPECT_TRUE(PrefsKeys::isAcceptPrivateKey.Get());
    player.Wait(0.45);
    ExpectPasses(player.ExpectActive(termsGate, true));
    ExpectPasses(player.ExpectText(loadingText, "Loading:0%"));
    player.Wait(0.05); // the gate hands over half a second after the press, and the bar starts
    ExpectPasses(player.ExpectActive(termsGate, false));
    // The bar takes one second from the handover: half a second gives 50%, and the next 0.55
    // seconds pass its end, where it shows 100% while the screen is still up.
    player.Wait(0.5);
    ExpectPasses(player.ExpectText(loadingText, "Loading:50%"));
    player.Wait(0.55);
    ExpectPasses(player.ExpectText(loadingText, "Loading:100%"));
    ExpectPasses(player.ExpectActive(loadingScreen, true));
    player.Wait(1.1);
    ExpectPasses(player.ExpectActive(loadingScreen, false));

    EXPECT_EQ(PrefsKeys::playerPalyBingoTimeTimes.Get(), 1);
    EXPECT_EQ(GameTypeMannager::gamePlayType, GamePalyType::VideoPokers);
}

TEST(Startup, LaterRunsSkipTheGateAndCountOn) {
    TempFolder data;
    {
        GameSession first(data.path);
        first.player().Wait(0.1);
        ExpectPasses(first.player().Click(std::string(termsGate) + "/Content/Accept"));
        // Longer than the half second the gate takes to hand over, so the first run gets past the
        // terms. The block then ends that session before the second opens the same folder.
        first.player().Wait(1);
    }
    GameSession second(data.path);
    second.player().Wait(0.1);
    ExpectPasses(second.player().ExpectActive(termsGate, false));
    EXPECT_NE(second.player().TextAt(loadingText), "Loading:0%") << "the bar starts at once";
    second.player().Wait(2.5);
    ExpectPasses(second.player().ExpectActive(loadingScreen, false));
    EXPECT_EQ(PrefsKeys::playerPalyBingoTimeTimes.Get(), 2);
}

// The count of runs once went past its largest value into the negatives.
TEST(Startup, RunCountHoldsAtItsLargestValue) {
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    TempFolder data;
    // The result of Open is a temporary that ends with this statement, before the game opens the
    // same folder. Counting on from 2147483647 would need a value that a signed 32-bit integer
    // cannot hold.
    engine::PreferenceStore::Open(data.path).store->SetInt(PrefsKeys::playerPalyBingoTimeTimes.name, largest);
    GameSession game(data.path);
    game.player().Wait(0.1);
    EXPECT_EQ(PrefsKeys::playerPalyBingoTimeTimes.Get(), largest);
}

// The resources of start-up alone: no lobby page, so its start actions are skipped.
TEST(Startup, WithoutALobbyPageTheLoadingScreenStillCloses) {
    TempFolder resources;
    CopyResources(resources,
                  {"Scenes/Main.prefab", "Prefabs/Common/LoadingUI.prefab", "Prefabs/Common/WelcomeUI.prefab",
                   "CommonTools/AdsSuperManager.prefab", "Settings.json"});
    TempFolder data;
    GameSession game(data.path, resources.path);
    game.player().Wait(0.1);
    ExpectPasses(game.player().Click(std::string(termsGate) + "/Content/Accept"));
    // Three seconds cover the gate's 0.5, the bar's one second and the closing that follows.
    game.player().Wait(3);
    ExpectPasses(game.player().ExpectActive(loadingScreen, false));
}

TEST(Startup, MissingLoadingScreenStillAsksForTheTermsOnAFirstRun) {
    TempFolder resources;
    CopyResources(resources, {"Scenes/Main.prefab", "Prefabs/Common/WelcomeUI.prefab",
                              "CommonTools/AdsSuperManager.prefab", "Settings.json"});
    TempFolder data;
    GameSession game(data.path, resources.path);
    auto& player = game.player();
    player.Wait(2);
    ExpectPasses(player.ExpectActive(termsGate, true));
    // The run is counted while the terms are still open, and a missing loading screen must not
    // pass for acceptance.
    EXPECT_FALSE(PrefsKeys::isAcceptPrivateKey.Get());
    EXPECT_EQ(PrefsKeys::playerPalyBingoTimeTimes.Get(), 1);
    EXPECT_EQ(GameTypeMannager::gamePlayType, GamePalyType::VideoPokers);

    ExpectPasses(player.Click(std::string(termsGate) + "/Content/Accept"));
    player.Wait(0.6);
    ExpectPasses(player.ExpectActive(termsGate, false));
    EXPECT_TRUE(PrefsKeys::isAcceptPrivateKey.Get());
}

// A terms gate whose template lost its Accept button names what is missing, once, and the
// gate still stands: a first run never goes on without the terms.
TEST(Startup, TermsGateWithoutItsAcceptButtonSaysSo) {
    TempFolder resources;
    CopyResources(resources, {"Scenes/Main.prefab", "Prefabs/Common/LoadingUI.prefab",
                              "CommonTools/AdsSuperManager.prefab", "Settings.json"});
    resources.Write("Prefabs/Common/WelcomeUI.prefab", R"({"name": "WelcomeUI",
        "components": [{"type": "Canvas", "sortingOrder": 20}, {"type": "WelcomeUICtrl"}],
        "children": [{"name": "Content", "children": [{"name": "Terms", "components": [{"type": "Button"}]}]}]})");
    // Capturing begins before the session is built, so messages logged during its construction are
    // caught too.
    engine::testing::LogCapture log;
    TempFolder data;
    GameSession game(data.path, resources.path);
    game.player().Wait(2);
    ExpectPasses(game.player().ExpectActive(termsGate, true));
    const std::string text = log.Text();
    const std::string missing = "Canvas/UIRoot/WelcomeUI/Content has no child Accept";
    EXPECT_NE(text.find(missing), std::string::npos) << text;
    // The first and last positions agree when there is one match, but also when there is none,
    // which the check before this rules out.
    EXPECT_EQ(text.find(missing), text.rfind(missing)) << "reported once";
    EXPECT_EQ(PrefsKeys::playerPalyBingoTimeTimes.Get(), 1);
}

} // namespace
