// Throughput of the older screens' hand rules over a fixed sample of hands, natural and wild, on one core.

#include "poker/intcard/VideoPukerDataMannager.h"
#include "poker/intcard/VideoPukerRewardManarger.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <array>
#include <random>
#include <string>
#include <vector>

namespace {

// Puts a one-level rule set in play without a file on disk. The single entry has level 1, the
// number levelInPlay is set to at the end; the rule name and the tingyong codes are what differ
// between the benchmarks.
void ConfigureLevel(const std::string& rule, const std::vector<int>& tingyong) {
    const nlohmann::json entry{{"level", 1},
                               {"levelname", "BENCH"},
                               {"rewardmeth_name", rule},
                               {"times", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
                               {"specil5times", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                               {"timesname", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}},
                               {"yazhulevel", {5}},
                               {"jacksbetter", {11, 12, 13, 1}},
                               {"tingyong", tingyong},
                               {"ratety", std::vector<float>(tingyong.size(), 0.02F)}};
    const std::string text = nlohmann::json{{"levels", {entry}}}.dump();
    // The reader is static and outlives this call, so it holds its own copy of the text. It has to
    // be in place before the read on the next line.
    VideoPukerDataMannager::rulersReader = [text] { return std::optional<std::string>(text); };
    VideoPukerDataMannager::ReadVideoPukerRulersData();
    VideoPukerDataMannager::levelInPlay = 1;
}

void RewardTimes(benchmark::State& state, const std::string& rule, const std::vector<int>& tingyong) {
    ConfigureLevel(rule, tingyong);
    VideoPukerRewardManarger rules;
    std::mt19937 random(7);
    std::vector<std::array<int, 5>> hands(4096);
    for (auto& hand : hands) {
        // 4096 hands of five make 20480 draws; the reset starts each hand afresh instead of
        // drawing on from the last one.
        rules.ResetCanUsePuker();
        for (int& code : hand) {
            code = rules.GetPuker(0);
        }
    }
    int64_t evaluated = 0;
    for (auto _ : state) {
        int rowSum = 0;
        for (const auto& hand : hands) {
            rowSum += rules.GetRewardTimes(hand);
        }
        // Using the sum keeps the compiler from dropping the reward calls.
        benchmark::DoNotOptimize(rowSum);
        evaluated += static_cast<int64_t>(hands.size());
    }
    // kIsRate divides the total by the measured time; one iteration adds 4096 hands.
    state.counters["hands/s"] =
        benchmark::Counter(static_cast<double>(evaluated), benchmark::Counter::kIsRate);
}

void Natural(benchmark::State& state) {
    RewardTimes(state, "GetTimeBuyPlayType4", {});
}
void Wild(benchmark::State& state) {
    RewardTimes(state, "GetTimeBuyPlayType11", {161, 162, 163, 164});
}

BENCHMARK(Natural);
BENCHMARK(Wild);

} // namespace

BENCHMARK_MAIN();
