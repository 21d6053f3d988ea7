#pragma once

#include "app/data/PrefsKeys.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/GameHost.h"
#include "engine/script/SceneDriver.h"
#include "engine/store/Prefs.h"
#include "game/GameSetup.h"
#include "platform/HouseAdNetwork.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <memory>

namespace engine::testing {

// The real game, headless, over a resource folder and a data folder of the test's: the same
// host the program builds, with links recorded and sounds listened to. Unless a test is about
// the first run's tutorials, it plays as a returning player who has finished them.
class GameSession {
public:
    enum class Player { Returning, New };

    // A returning player has finished every tutorial. Unless a test asks for the advert consent
    // form, the player answered it in an earlier run (refusing adverts, so no advert comes
    // between the screens a test drives).
    explicit GameSession(const std::filesystem::path& dataFolder,
                         const std::filesystem::path& resources = ORVANTA_RESOURCE_DIR,
                         Player player = Player::Returning, bool askForAdConsent = false,
                         std::string_view scene = "Scenes/Main",
                         std::unique_ptr<Renderer> renderer = nullptr) {
        RegisterEngineComponents();
        SetUpGame();
        GameHost::Options options;
        options.dataFolder = dataFolder;
        options.resourceDir = resources;
        options.links = OsServices::LinkMode::Record;
        auto recorder = std::make_unique<RecordingAudioBackend>();
        sounds = recorder.get();
        options.audio = std::move(recorder);
        options.renderer = std::move(renderer);
        auto opened = GameHost::Open(std::move(options));
        EXPECT_EQ(opened.status, GameHost::OpenStatus::Opened);
        host = std::move(opened.host);
        driver = std::make_unique<SceneDriver>(host->GetEngine());
        if (!askForAdConsent && !PrefsKeys::HouseAdsConsent.Get()) {
            PrefsKeys::HouseAdsConsent.Set(static_cast<int>(HouseAdNetwork::Consent::Refused));
        }
        if (player == Player::Returning) {
            StoreTutorialsDone();
        }
        EXPECT_TRUE(host->LoadScene(scene));
    }

    // The tutorial lines over and the in-game tourist guide done, unless the folder says otherwise.
    static void StoreTutorialsDone() {
        for (const char* family : {"VideoPokers", "SpecialBingo", "VideoBingo"}) {
            if (!Prefs::HasKey(PrefsKeys::LineKey.Name(family))) {
                PrefsKeys::LineKey.Set(family, true);
            }
        }
        if (!PrefsKeys::touritstGuideData.Exists()) {
            Prefs::SetString(PrefsKeys::touritstGuideData.name, R"({"3":1})");
        }
    }

    Engine& engine() { return host->GetEngine(); }
    SceneDriver& player() { return *driver; }
    // What the sound backend was asked to play, in order.
    const std::vector<std::string>& SoundsPlayed() const { return sounds->Entries(); }

private:
    std::unique_ptr<GameHost> host;
    std::unique_ptr<SceneDriver> driver;
    RecordingAudioBackend* sounds = nullptr;
};

} // namespace engine::testing
