// The CPU time of one frame of the video poker table while its cards turn after a draw, at 1, 5,
// 10, 25 and 50 hands, as a player sees it: the table opened from the lobby's first room, the
// hand count picked on the table, the slowest speed so a reveal lasts. The time is the whole
// process's, so a GL that draws on worker threads is counted too. The label names the renderer.
#include "bench/PlayedGame.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* table = "Canvas/UIRoot/GameMultiVPPanel";

std::string Table(const std::string& part) {
    return std::string(table) + "/" + part;
}

class PlayedTable {
public:
    PlayedTable() {
        PrefsKeys::LastSpeedValueKey.Set(1);
        game.Click(std::string(PlayedGame::lobby) + "/Content/GameSelect/Viewport/Content/Page1/Tile1");
        game.Wait(2.5);
        game.Expect(table);
        if (game.Shown(PlayedGame::lobby)) {
            throw std::runtime_error("the lobby is still drawn under the table");
        }
    }

    // Through the table's own picker, once the round's pay is counted.
    void PickHands(int hands) {
        WaitForDeal();
        // A win's count may still hold the bar's buttons for a moment.
        for (int tries = 0; tries < 10 && !game.Shown(Table("HandCountSelect/Body")); ++tries) {
            game.Click(Table("Bottom/Hands"));
            game.Wait(0.5);
        }
        game.Click(Table("HandCountSelect/Body/List/HandItem " + std::to_string(hands)));
        game.Click(Table("HandCountSelect/Body/Close"));
        game.Wait(1);
        game.Expect(Table("PokerLists/PokerLists " + std::to_string(hands) + " Mode"));
    }

    // Deals, draws and waits until the first hands are turning.
    void StartReveal() {
        WaitForDeal();
        game.Click(Table("Bottom/DealDraw"));
        game.Wait(3);
        game.Click(Table("Bottom/DealDraw"));
        game.Wait(0.5);
    }
    void WaitForDeal() {
        for (int second = 0; second < 60 && game.Text(Table("Bottom/DealDraw/Text")) != "DEAL"; ++second) {
            game.Wait(1);
        }
        game.Wait(0.5);
    }
    bool Revealing() const { return game.Text(Table("Bottom/DealDraw/Text")) == "DRAW"; }

    PlayedGame game;
};

PlayedTable& Game() {
    static PlayedTable played;
    return played;
}

void TableFrameWhileCardsTurn(benchmark::State& state) try {
    PlayedTable& played = Game();
    played.PickHands(static_cast<int>(state.range(0)));
    played.StartReveal();
    for (auto _ : state) {
        if (!played.Revealing()) {
            state.PauseTiming();
            played.StartReveal();
            state.ResumeTiming();
        }
        played.game.Step();
    }
    state.SetLabel(played.game.RendererName());
} catch (const std::exception& error) {
    state.SkipWithError(error.what());
}
// Two seconds of frames each, the whole process timed.
BENCHMARK(TableFrameWhileCardsTurn)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Iterations(120)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
