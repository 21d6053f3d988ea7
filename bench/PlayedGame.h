#pragma once

// The real game in a window, as a returning player opens it: a fresh data folder, the terms
// accepted, the tutorials done and the advert consent answered (refused) in an earlier run, the
// renderer the program itself chooses (SDL_RENDER_DRIVER=software picks that one), and every
// screen reached by clicks from the lobby. A frame is one Engine::Step, which lays out, draws
// and presents as the program's loop does. Run under SDL_VIDEODRIVER=offscreen where there is
// no display.
#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "engine/backend/SdlBackend.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/GameHost.h"
#include "engine/random/Random.h"
#include "engine/script/SceneDriver.h"
#include "engine/store/Prefs.h"
#include "game/GameSetup.h"
#include "platform/HouseAdNetwork.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

class PlayedGame {
public:
    static constexpr double frame = 1.0 / 60.0;
    static constexpr const char* lobby = "Canvas/UIRoot/VideoPokerTypeSelect";

    PlayedGame() {
        engine::RegisterEngineComponents();
        SetUpGame();
        auto renderer =
            backend.Ready() ? backend.OpenWindow({.title = "Orvanta", .dataFolder = folder.path}) : nullptr;
        if (!renderer) {
            throw std::runtime_error("no window could be opened");
        }
        rendererName = renderer->Name();
        engine::GameHost::Options options;
        options.dataFolder = folder.path;
        options.resourceDir = Resources();
        options.links = engine::OsServices::LinkMode::Record;
        options.renderer = std::move(renderer);
        host = std::move(engine::GameHost::Open(std::move(options)).host);
        if (!host) {
            throw std::runtime_error("the game could not open its data folder");
        }
        backend.ShowWindow();
        StoreReturningPlayer();
        // The same deals and calls in every run, so builds are compared on the same pictures.
        engine::Random::Default().Seed(7);
        host->LoadScene();
        driver = std::make_unique<engine::SceneDriver>(host->GetEngine());
        Wait(4); // the loading screen fills and closes
        Expect(lobby);
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;
    ~PlayedGame() = default;

    // One frame as played: the game's work, the layout, the draw list, the drawing, the present.
    void Step() { host->GetEngine().Step(frame); }

    // Waits in steps as long as the window loop allows: the game sees the same time, in fewer frames.
    void Wait(double seconds) { host->GetEngine().StepSeconds(seconds, 0.25); }
    void Click(const std::string& path) {
        if (!driver->Click(path).ok) {
            throw std::runtime_error("cannot click " + path);
        }
    }
    void Expect(const std::string& path) {
        if (!driver->ExpectActive(path, true).ok) {
            throw std::runtime_error(path + " is not shown");
        }
    }
    std::string Text(const std::string& path) const { return driver->TextAt(path).value_or(""); }
    bool Shown(const std::string& path) const { return driver->ExpectActive(path, true).ok; }

    const std::string& RendererName() const { return rendererName; }

private:
    static std::filesystem::path Resources() {
        std::error_code error;
        return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() /
               "resources";
    }

    // What a player who has played before has stored, and enough credit for 50 hands a round.
    static void StoreReturningPlayer() {
        PrefsKeys::isAcceptPrivateKey.Set(true);
        PrefsKeys::HouseAdsConsent.Set(static_cast<int>(HouseAdNetwork::Consent::Refused));
        for (const char* family : {"VideoPokers", "SpecialBingo", "VideoBingo"}) {
            PrefsKeys::LineKey.Set(family, true);
        }
        engine::Prefs::SetString(PrefsKeys::touritstGuideData.name, R"({"3":1})");
        PlayerGlobalData::PlayerDollarCount(10'000'000);
        PlayerGlobalData::AddPlayerDiamonCount(1000);
    }

    // Removed however the game ends, a failed set-up included.
    struct DataFolder {
        DataFolder() {
            std::string pattern = (std::filesystem::temp_directory_path() / "orvanta-bench-XXXXXX").string();
            if (mkdtemp(pattern.data()) == nullptr) {
                throw std::runtime_error("no data folder for the benchmark");
            }
            path = pattern;
        }
        DataFolder(const DataFolder&) = delete;
        DataFolder& operator=(const DataFolder&) = delete;
        ~DataFolder() {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
        std::filesystem::path path;
    };

    // Members end in reverse: the scene and its window before SDL, the store before its folder.
    DataFolder folder;
    engine::SdlBackend backend;
    std::unique_ptr<engine::GameHost> host;
    std::unique_ptr<engine::SceneDriver> driver;
    std::string rendererName;
};
