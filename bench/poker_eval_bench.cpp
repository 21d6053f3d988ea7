// Hand evaluation throughput over every five-card hand of a paytable's deck, on one core.

#include "poker/rules/HandDetector.h"
#include "poker/rules/PayoutController.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

// Calls visit(hand) for every combination of five cards in deck order; each hand entry is project(card), set
// once per loop level as the combinations advance.
template <typename Element, typename Project, typename Visit>
void ForEachHand(const std::vector<std::shared_ptr<const Card>>& cards, const Project& project,
                 const Visit& visit) {
    const size_t n = cards.size();
    std::array<Element, PreparedHand::HandSize> hand{};
    for (size_t i0 = 0; i0 < n; ++i0) {
        hand[0] = project(cards[i0]);
        for (size_t i1 = i0 + 1; i1 < n; ++i1) {
            hand[1] = project(cards[i1]);
            for (size_t i2 = i1 + 1; i2 < n; ++i2) {
                hand[2] = project(cards[i2]);
                for (size_t i3 = i2 + 1; i3 < n; ++i3) {
                    hand[3] = project(cards[i3]);
                    for (size_t i4 = i3 + 1; i4 < n; ++i4) {
                        hand[4] = project(cards[i4]);
                        visit(hand);
                    }
                }
            }
        }
    }
}

void EvaluateEveryHand(benchmark::State& state, const std::string& key) {
    const auto paytable = PayoutController::instance().GetPayoutConfig(key);
    const HandRowTable& table = paytable->GetHandRowTable();
    int64_t hands = 0;
    for (auto _ : state) {
        int64_t rowSum = 0;
        ForEachHand<const Card*>(
            paytable->deck->cards, [](const auto& card) { return card.get(); },
            [&](const HandSignature::Hand& hand) {
                rowSum += table.FindRowIndex(hand);
                ++hands;
            });
        benchmark::DoNotOptimize(rowSum);
    }
    state.SetItemsProcessed(hands);
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}

// The whole public call: shared cards in, the row's matcher out.
void DetectEveryHand(benchmark::State& state, const std::string& key) {
    const auto paytable = PayoutController::instance().GetPayoutConfig(key);
    HandDetector::instance().SetPayoutConfig(paytable);
    const auto& cards = paytable->deck->cards;
    int64_t hands = 0;
    for (auto _ : state) {
        int64_t wins = 0;
        ForEachHand<std::shared_ptr<const Card>>(
            cards, [](const auto& card) { return card; },
            [&](const std::array<std::shared_ptr<const Card>, PreparedHand::HandSize>& hand) {
                wins += HandDetector::instance().GetHandPokerUnion(hand) != HandDetector::PokerUnionNone;
                ++hands;
            });
        benchmark::DoNotOptimize(wins);
    }
    state.SetItemsProcessed(hands);
    state.counters["hands/s"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK_CAPTURE(EvaluateEveryHand, JacksOrBetter, std::string("BuildJacksOrBetter"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EvaluateEveryHand, DeucesWild, std::string("BuildDeucesWild"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EvaluateEveryHand, DeucesAndJoker, std::string("BuildDeucesAndJokerPoker"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DetectEveryHand, JacksOrBetter, std::string("BuildJacksOrBetter"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DetectEveryHand, DeucesWild, std::string("BuildDeucesWild"))->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
