// Speed bingo: one ball draw over six cards, and one frame of a six-card round while the rocket
// sweeps every card, in the real game run headless.
#include "app/data/PlayerGlobalData.h"
#include "app/screens/GameTypeMannager.h"
#include "app/screens/UIManager.h"
#include "app/screens/UIType.h"
#include "app/startup/GameSetup.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/round/BallCaller.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "engine/host/EngineComponents.h"
#include "engine/host/GameHost.h"
#include "engine/random/Random.h"
#include "engine/script/SceneDriver.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using BingoTime::PlayerDataMannager;

void OneBallDraw(benchmark::State& state) {
    engine::Random random(7);
    BingoTime::BallDrawInput input;
    for (int card = 0; card < 6; ++card) {
        std::vector<int> numbers;
        for (int column = 0; column < 5; ++column) {
            const auto dealt =
                PlayerDataMannager::CreateNumbersForRange(15 * column + 1, 15 * column + 16, 5, true);
            numbers.insert(numbers.end(), dealt.begin(), dealt.end());
        }
        input.pendingByCard.push_back(numbers);
    }
    BingoTime::BallCaller caller;
    for (auto _ : state) {
        benchmark::DoNotOptimize(caller.GetNextNumber(input, random));
    }
}
BENCHMARK(OneBallDraw);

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

    // A six-card round whose rocket was just fired.
    void RocketOnSixCards() {
        GameTypeMannager::gamePlayType = GamePalyType::SpecialBingo;
        PlayerGlobalData::gameNowPlayLevel = 2;
        PlayerGlobalData::AddPlayerDiamonCount(100);
        UIManager::instance().OpenUI(UIType::BingoTimeYaZhu);
        driver->Wait(1.2);
        driver->Click("Canvas/UIRoot/BingoYaZhuUI/YaZhuTip/UseCarList/ItemList/Card6");
        driver->Click("Canvas/UIRoot/BingoYaZhuUI/BuyButton/PlayBinoNow");
        driver->Wait(3);
        driver->Click("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok");
        driver->Wait(4.5);
        if (auto* round = BingoTime::BingoGameUiCtrl::instance.Get()) {
            round->UseHuoJian();
        }
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::GameHost> host;
    std::unique_ptr<engine::SceneDriver> driver;
};

void SixCardFrameDuringARocketSweep(benchmark::State& state) {
    Game game;
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            // The summary ends the round; its Continue leads to the next one.
            game.driver->Wait(12);
            UIManager::instance().CloseAll(true, false);
            game.driver->Frames(2);
            game.RocketOnSixCards();
            framesLeft = 170; // the sweep lasts 3 s
            state.ResumeTiming();
        }
        game.host->GetEngine().Step(engine::SceneDriver::frameTime);
        --framesLeft;
    }
}
BENCHMARK(SixCardFrameDuringARocketSweep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
