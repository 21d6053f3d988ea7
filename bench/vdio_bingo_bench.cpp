// Video bingo: one plan of a call list at 1, 2, 4 and 6 cards, and one frame of a six-card
// round with its call board, in the real game run headless.
#include "app/data/PlayerGlobalData.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/startup/GameSetup.h"
#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/video/VdioBingoGameUICtrl.h"
#include "bingo/video/VdioBingoPlanner.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/GameHost.h"
#include "engine/random/Random.h"
#include "engine/script/SceneDriver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using BingoTime::PlayerDataMannager;

void OnePlan(benchmark::State& state) {
    engine::Random::Default().Seed(7);
    const int cards = static_cast<int>(state.range(0));
    BingoTime::VdioBingoPlanInput input;
    for (int card = 0; card < cards; ++card) {
        input.cards.push_back(BingoTime::BingoTimeGamePanelCtrl::DealNumbers());
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(BingoTime::VdioBingoPlanner::GetBingoNumber(input, cards));
    }
}
BENCHMARK(OnePlan)->Arg(1)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

// The game headless in a data folder of its own, with the terms accepted.
struct Game {
    Game() {
        char pattern[] = "/tmp/orvanta-bench-XXXXXX";
        folder = mkdtemp(pattern);
        engine::RegisterEngineComponents();
        SetUpGame();
        engine::GameHost::Options options;
        options.dataFolder = folder;
        options.resourceDir = ORVANTA_RESOURCE_DIR;
        options.links = engine::OsServices::LinkMode::Record;
        host = std::move(engine::GameHost::Open(std::move(options)).host);
        host->LoadScene();
        driver = std::make_unique<engine::SceneDriver>(host->GetEngine());
        driver->Wait(0.1);
        driver->Click("Canvas/UIRoot/WelcomeUI/Content/Accept");
        driver->Wait(3);
    }
    ~Game() {
        driver.reset();
        host.reset();
        std::filesystem::remove_all(folder);
    }

    // A six-card video round, its calls running.
    void SixCardRound() {
        GameTypeMannager::gamePlayType = GamePalyType::VideoBingo;
        PlayerGlobalData::gameNowPlayLevel = 1;
        PlayerGlobalData::AddPlayerDiamonCount(100);
        UIManager::instance().OpenUI(UIType::BingoTimeYaZhu);
        driver->Wait(1.2);
        driver->Click("Canvas/UIRoot/BingoYaZhuUI/YaZhuTip/UseCarList/ItemList/Card6");
        driver->Click("Canvas/UIRoot/BingoYaZhuUI/BuyButton/PlayBinoNow");
        driver->Wait(3);
        driver->Click("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok");
        driver->Wait(4.5);
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::GameHost> host;
    std::unique_ptr<engine::SceneDriver> driver;
};

void SixCardFrameWithTheBoard(benchmark::State& state) {
    Game game;
    game.SixCardRound();
    int framesLeft = 6000; // the calls of one round
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            UIManager::instance().CloseAll(true, false);
            game.driver->Frames(2);
            game.SixCardRound();
            framesLeft = 6000;
            state.ResumeTiming();
        }
        game.host->GetEngine().Step(engine::SceneDriver::frameTime);
        --framesLeft;
    }
}
BENCHMARK(SixCardFrameWithTheBoard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
