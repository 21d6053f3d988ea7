// Speed bingo: one ball draw over six cards, and one frame of a six-card round while the rocket
// sweeps every card, in the real game run headless.
#include "bench/HeadlessBingoGame.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/round/BallCaller.h"
#include "bingo/round/BingoGameUiCtrl.h"
#include "engine/random/Random.h"

#include <benchmark/benchmark.h>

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

void SixCardFrameDuringARocketSweep(benchmark::State& state) {
    HeadlessBingoGame game;
    int framesLeft = 0;
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            // The summary ends the round; its Continue leads to the next one.
            game.driver->Wait(12);
            game.CloseRound();
            game.StartSixCardRound(GamePalyType::SpecialBingo, 2);
            // The rocket sweeps every card at once.
            if (auto* round = BingoTime::BingoGameUiCtrl::instance.Get()) {
                round->UseHuoJian();
            }
            framesLeft = 170; // the sweep lasts 3 s
            state.ResumeTiming();
        }
        game.Step();
        --framesLeft;
    }
}
BENCHMARK(SixCardFrameDuringARocketSweep)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
