#pragma once

#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/screens/GameTypeMannager.h"
#include "support/GameSession.h"
#include "support/TestEngine.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <utility>

namespace lobbytest {

using engine::testing::GameSession;
using engine::testing::TempFolder;

constexpr const char* lobbyPage = "Canvas/UIRoot/VideoPokerTypeSelect";
constexpr const char* gameSelect = "Canvas/UIRoot/VideoPokerTypeSelect/Content/GameSelect";
constexpr const char* termsAccept = "Canvas/UIRoot/WelcomeUI/Content/Accept";
constexpr const char* loadingScreen = "Canvas/UIRoot/LoadingUI";
constexpr const char* quitDialog = "Canvas/UIRoot/QuitUI";

// The path of a part of the lobby page.
inline std::string Lobby(const std::string& part) {
    return std::string(lobbyPage) + "/" + part;
}

// The tile of a level on its catalogue page (levels from 1).
inline std::string Tile(int level) {
    return Lobby("Content/GameSelect/Viewport/Content/Page" + std::to_string((level - 1) / 8 + 1) + "/Tile" +
                 std::to_string((level - 1) % 8 + 1));
}

inline void ExpectPasses(const engine::StepResult& step) {
    EXPECT_TRUE(step.ok) << step.message;
}

// A stand-in screen: a plain full-screen panel under a template path the game opens.
inline std::string StandInScreen(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]},
              "components": [{"type": "Image", "color": "#000000FF"}]})";
}

// Templates that only tests use: screens for the components no game screen carries.
inline const std::filesystem::path testTemplates =
    std::filesystem::path(ORVANTA_SOURCE_DIR) / "tests/scenes/templates";

// The game's resource folder copied, with files added (path, content) and files taken away,
// for screens other subsystems have not built yet and for damaged resources.
class ResourceCopy {
public:
    ResourceCopy(std::initializer_list<std::pair<std::string, std::string>> added,
                 std::initializer_list<std::string> removed = {},
                 const std::filesystem::path& addedTree = {}) {
        std::filesystem::copy(ORVANTA_RESOURCE_DIR, folder.path, std::filesystem::copy_options::recursive);
        if (!addedTree.empty()) {
            std::filesystem::copy(addedTree, folder.path, std::filesystem::copy_options::recursive);
        }
        for (const auto& [file, content] : added) {
            folder.Write(file, content);
        }
        for (const std::string& file : removed) {
            std::filesystem::remove(folder.path / file);
        }
    }
    const std::filesystem::path& path() const { return folder.path; }

private:
    TempFolder folder;
};

// The game in a fresh data folder, played from the terms gate into the lobby. The run-long
// values of the screens that other tests ran are put back first; the player is a returning one
// (the tutorials finished) unless the test is about the first run's tutorial.
class LobbySession {
public:
    explicit LobbySession(const std::filesystem::path& resources = ORVANTA_RESOURCE_DIR,
                          bool tutorialsDone = true)
        : game((ResetRunValues(), data.path), resources,
               tutorialsDone ? GameSession::Player::Returning : GameSession::Player::New) {}

    // Accept the terms, let the bar fill and the loading screen close.
    void EnterFromTheTermsGate() {
        player().Wait(0.2);
        ExpectPasses(player().Click(termsAccept));
        player().Wait(3.2);
        ExpectPasses(player().ExpectActive(loadingScreen, false));
        ExpectPasses(player().ExpectActive(lobbyPage, true));
    }

    // Swipe the catalogue left `pages` times, one page a swipe, and let it settle.
    void SwipeToPage(int pages) {
        for (int i = 0; i < pages; ++i) {
            ExpectPasses(player().Drag(gameSelect, {-400, 0}));
            player().Wait(0.5);
        }
    }

    engine::SceneDriver& player() { return game.player(); }
    engine::Engine& engine() { return game.engine(); }
    const std::vector<std::string>& SoundsPlayed() const { return game.SoundsPlayed(); }
    std::size_t CountSounds(const std::string& entry) const {
        return static_cast<std::size_t>(std::count(SoundsPlayed().begin(), SoundsPlayed().end(), entry));
    }

private:
    static void ResetRunValues() { GameTypeMannager::gamePlayType = GamePalyType::None; }

    TempFolder data;
    GameSession game;
};

} // namespace lobbytest
