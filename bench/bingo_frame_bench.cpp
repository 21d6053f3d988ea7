// The CPU time of one frame of a six-card bingo round as a player sees it: speed bingo with a
// ball called every third of a second, and video bingo calling its own. Each round is opened
// from the lobby's button through the bet screen. The time is the whole process's; the label
// names the renderer.
#include "bench/PlayedGame.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int framesPerBall = 20;

// The family's round on six cards, past its rules box and count-in.
void StartSixCardRound(PlayedGame& game, const std::string& lobbyButton, const std::string& round) {
    game.Click(std::string(PlayedGame::lobby) + "/Bottom/" + lobbyButton);
    game.Wait(1.5);
    game.Click("Canvas/UIRoot/BingoYaZhuUI/YaZhuTip/UseCarList/ItemList/Card6");
    game.Click("Canvas/UIRoot/BingoYaZhuUI/BuyButton/PlayBinoNow");
    game.Wait(3);
    game.Click("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok");
    game.Wait(4.5);
    game.Expect(round);
    if (game.Shown(PlayedGame::lobby) || game.Shown("Canvas/UIRoot/BingoYaZhuUI")) {
        throw std::runtime_error("an earlier screen is still drawn under the round");
    }
}

void SpeedBingoSixCardFrame(benchmark::State& state) try {
    PlayedGame game;
    StartSixCardRound(game, "SpecialBingo", "Canvas/UIRoot/BingoGame");
    int frame = 0;
    for (auto _ : state) {
        if (++frame % framesPerBall == 0) {
            state.PauseTiming();
            game.Click("Canvas/UIRoot/BingoGame/GameContent/NextBall");
            state.ResumeTiming();
        }
        game.Step();
    }
    state.SetLabel(game.RendererName());
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

void VideoBingoSixCardFrame(benchmark::State& state) try {
    PlayedGame game;
    StartSixCardRound(game, "VideoBingo", "Canvas/UIRoot/VdioBingoGame");
    for (auto _ : state) {
        game.Step();
    }
    state.SetLabel(game.RendererName());
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}

// Two seconds of frames each, the whole process timed.
BENCHMARK(SpeedBingoSixCardFrame)->Iterations(120)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(VideoBingoSixCardFrame)->Iterations(120)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
