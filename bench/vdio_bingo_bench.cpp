// Video bingo: one plan of a call list at 1, 2, 4 and 6 cards, and one frame of a six-card
// round with its call board, in the real game run headless.
#include "bench/HeadlessBingoGame.h"
#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/video/VdioBingoGameUICtrl.h"
#include "bingo/video/VdioBingoPlanner.h"
#include "engine/random/Random.h"

#include <benchmark/benchmark.h>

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

void SixCardFrameWithTheBoard(benchmark::State& state) {
    HeadlessBingoGame game;
    game.StartSixCardRound(GamePalyType::VideoBingo, 1);
    int framesLeft = 6000; // the calls of one round
    for (auto _ : state) {
        if (framesLeft == 0) {
            state.PauseTiming();
            game.CloseRound();
            game.StartSixCardRound(GamePalyType::VideoBingo, 1);
            framesLeft = 6000;
            state.ResumeTiming();
        }
        game.Step();
        --framesLeft;
    }
}
BENCHMARK(SixCardFrameWithTheBoard)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
