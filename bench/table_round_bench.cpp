// Rounds of a 50-hand table through the round engine, without drawing: the refill and shuffle of
// every hand's deck, the deal, two holds mirrored onto every display hand, the draw and the pay of
// every hand. The aim is at least 10,000 rounds a second.
#include "poker/rules/PayoutController.h"
#include "poker/table/round/GameManager.h"

#include <array>
#include <benchmark/benchmark.h>
#include <random>

namespace {

void BM_FiftyHandRound(benchmark::State& state) {
    std::mt19937_64 generator(7);
    GameManager::randomBelow = [&generator](std::uint64_t bound) {
        return std::uniform_int_distribution<std::uint64_t>(0, bound - 1)(generator);
    };
    GameManager table;
    table.InitGameManager(PayoutController::instance().GetPayoutConfig("BuildDeucesWild"), 50);
    GameManager::m_BetBase = 25;
    std::int64_t paid = 0;
    for (auto _ : state) {
        table.ReserTotalDeck();
        std::array<GameManager::CardPtr, 5> main{};
        for (int slot = 0; slot < 5; ++slot) {
            main[static_cast<std::size_t>(slot)] = table.GetCardData(0, slot);
        }
        table.CheckPokerUnion(main, false);
        table.SetPokerData(-1, 0, main[0]);
        table.SetPokerData(-1, 3, main[3]);
        table.ClearDictRewardCountInfo();
        GameManager::m_WinDollarRound = 0;
        for (int line = 0; line < 50; ++line) {
            std::array<GameManager::CardPtr, 5> cards{};
            for (int slot = 0; slot < 5; ++slot) {
                const auto s = static_cast<std::size_t>(slot);
                cards[s] = slot == 0 || slot == 3 ? main[s] : table.GetCardData(line, slot);
            }
            table.CheckPokerUnion(cards);
        }
        paid += GameManager::m_WinDollarRound;
    }
    benchmark::DoNotOptimize(paid);
    state.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    GameManager::randomBelow = nullptr;
}
BENCHMARK(BM_FiftyHandRound)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
