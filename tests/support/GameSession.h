#pragma once

#include "app/startup/GameSetup.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/GameHost.h"
#include "engine/script/SceneDriver.h"
#include "engine/store/Prefs.h"
#include "support/TestEngine.h"

#include <gtest/gtest.h>
#include <memory>

namespace engine::testing {

// The real game, headless, over a resource folder and a data folder of the test's: the same
// host the program builds, with links recorded and sounds listened to.
class GameSession {
public:
    explicit GameSession(const std::filesystem::path& dataFolder,
                         const std::filesystem::path& resources = ORVANTA_RESOURCE_DIR,
                         std::string_view scene = "Scenes/Main") {
        RegisterEngineComponents();
        SetUpGame();
        GameHost::Options options;
        options.dataFolder = dataFolder;
        options.resourceDir = resources;
        options.links = OsServices::LinkMode::Record;
        auto recorder = std::make_unique<RecordingAudioBackend>();
        sounds = recorder.get();
        options.audio = std::move(recorder);
        auto opened = GameHost::Open(std::move(options));
        EXPECT_EQ(opened.status, GameHost::OpenStatus::Opened);
        host = std::move(opened.host);
        driver = std::make_unique<SceneDriver>(host->GetEngine());
        EXPECT_TRUE(host->LoadScene(scene));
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
