#pragma once

// The game headless in a data folder of its own, a returning player past the terms, for the bingo
// benchmarks that measure frames of a real round.
#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/GameHost.h"
#include "engine/script/SceneDriver.h"
#include "game/GameSetup.h"
#include "platform/HouseAdNetwork.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

struct HeadlessBingoGame {
    HeadlessBingoGame() {
        char pattern[] = "/tmp/orvanta-bench-XXXXXX";
        folder = mkdtemp(pattern);
        engine::RegisterEngineComponents();
        SetUpGame();
        engine::GameHost::Options options;
        options.dataFolder = folder;
        options.resourceDir = ORVANTA_RESOURCE_DIR;
        options.links = engine::OsServices::LinkMode::Record;
        host = std::move(engine::GameHost::Open(std::move(options)).host);
        // A returning player: adverts refused, the tutorials over.
        PrefsKeys::HouseAdsConsent.Set(static_cast<int>(HouseAdNetwork::Consent::Refused));
        for (const char* family : {"VideoPokers", "SpecialBingo", "VideoBingo"}) {
            PrefsKeys::LineKey.Set(family, true);
        }
        host->LoadScene();
        driver = std::make_unique<engine::SceneDriver>(host->GetEngine());
        driver->Wait(0.1);
        driver->Click("Canvas/UIRoot/WelcomeUI/Content/Accept");
        driver->Wait(3);
    }
    ~HeadlessBingoGame() {
        driver.reset();
        host.reset();
        std::filesystem::remove_all(folder);
    }
    HeadlessBingoGame(const HeadlessBingoGame&) = delete;
    HeadlessBingoGame& operator=(const HeadlessBingoGame&) = delete;

    // A six-card round of the family's level, past its rules box and count-in.
    void StartSixCardRound(GamePalyType family, int level) {
        GameTypeMannager::gamePlayType = family;
        PlayerGlobalData::gameNowPlayLevel = level;
        PlayerGlobalData::AddPlayerDiamonCount(100);
        UIManager::instance().OpenUI(UIType::BingoTimeYaZhu);
        driver->Wait(1.2);
        driver->Click("Canvas/UIRoot/BingoYaZhuUI/YaZhuTip/UseCarList/ItemList/Card6");
        driver->Click("Canvas/UIRoot/BingoYaZhuUI/BuyButton/PlayBinoNow");
        driver->Wait(3);
        driver->Click("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok");
        driver->Wait(4.5);
    }

    // Closes every screen, ready for the next round.
    void CloseRound() {
        UIManager::instance().CloseAll(true, false);
        driver->Frames(2);
    }

    void Step() { host->GetEngine().Step(engine::SceneDriver::frameTime); }

    std::filesystem::path folder;
    std::unique_ptr<engine::GameHost> host;
    std::unique_ptr<engine::SceneDriver> driver;
};
