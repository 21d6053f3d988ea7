// Hand evaluation throughput on one core, beside a classic perfect-hash poker ranker as the yardstick: every
// five-card hand of a paytable's deck, in the deck's enumeration order and shuffled, through the row lookup,
// the detector's whole call with its checks, and the yardstick (which reads wild deuces as natural Twos).
// Repetitions of the paths are interleaved and the medians printed. Pin it to a core: taskset -c 3 ...
//
// Usage: poker_eval_bench [repetitions]

#include "CactusKevYardstick.h"
#include "poker/rules/HandDetector.h"
#include "poker/rules/PayoutController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using SharedHand = std::array<std::shared_ptr<const Card>, PreparedHand::HandSize>;

// Every five-card hand of the deck as card indices, in deck order.
std::vector<std::array<uint8_t, PreparedHand::HandSize>> EveryHand(size_t n) {
    // Each index starts one above the previous, so a hand appears once, with its cards in rising
    // order: 52 cards give 2,598,960 hands. The indices are bytes, so n has to stay below 256.
    std::vector<std::array<uint8_t, PreparedHand::HandSize>> hands;
    for (uint8_t a = 0; a < n; ++a)
        for (uint8_t b = a + 1; b < n; ++b)
            for (uint8_t c = b + 1; c < n; ++c)
                for (uint8_t d = c + 1; d < n; ++d)
                    for (uint8_t e = d + 1; e < n; ++e) {
                        hands.push_back({a, b, c, d, e});
                    }
    return hands;
}

// One deck's hands in one order, in each path's own input form.
struct Hands {
    // The three vectors run in parallel: the same index is the same hand in each, so every path is
    // timed on equal work in equal order.
    std::vector<CompactHand> codes;
    std::vector<SharedHand> shared;
    std::vector<std::array<uint32_t, PreparedHand::HandSize>> yardstick;
};

// Converts the picks ahead of the timing, so that no path pays for building its input. Each pick
// indexes into cards, so the picks must come from a deck of the same size.
Hands Prepare(const std::vector<std::shared_ptr<const Card>>& cards,
              const std::vector<std::array<uint8_t, PreparedHand::HandSize>>& picks) {
    Hands hands;
    hands.codes.reserve(picks.size());
    hands.shared.reserve(picks.size());
    hands.yardstick.reserve(picks.size());
    for (const auto& pick : picks) {
        CompactHand codes{};
        SharedHand shared;
        std::array<uint32_t, PreparedHand::HandSize> natural{};
        for (size_t i = 0; i < pick.size(); ++i) {
            const Card& card = *cards[pick[i]];
            codes[i] = card.code;
            shared[i] = cards[pick[i]];
            // The yardstick counts ranks from 0 for a Two, so a wild Two is mapped there by hand.
            // The suit's enum value is divided by 13 to get a suit number: 26, for example,
            // becomes 2.
            const int rank = card.value == Card::Value::WildTwo ? 0 : static_cast<int>(card.value);
            natural[i] = CactusKevYardstick::CardOf(rank, static_cast<int>(card.suit) / 13);
        }
        hands.codes.push_back(codes);
        hands.shared.push_back(std::move(shared));
        hands.yardstick.push_back(natural);
    }
    return hands;
}

double SecondsOf(const std::function<void()>& pass) {
    const auto start = std::chrono::steady_clock::now();
    pass();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Takes a copy, so the caller's timings keep their order. With 21 values it returns the one at
// index 10; an even count gives the upper of the two middle values. The list must not be empty.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

struct Path {
    const char* name;
    std::function<void()> pass;
    std::vector<double> seconds;
};

// Times each path over the same hands and prints its speed relative to the yardstick. The detector
// is a shared instance that must already be set to this paytable, since only the row table is
// taken from the parameter. The passes capture locals by reference, so they can't outlive this
// call.
void Measure(const char* deckName, const char* orderName, const PayoutConfig& paytable,
             const CactusKevYardstick& yardstick, const Hands& hands, int repetitions) {
    const HandRowTable& table = paytable.GetHandRowTable();
    const HandDetector& detector = HandDetector::instance();
    std::vector<Path> paths;
    paths.push_back({"FindRowIndex",
                     [&] {
                         int64_t sum = 0;
                         for (const CompactHand& hand : hands.codes) {
                             sum += table.FindRowIndex(hand);
                         }
                         benchmark::DoNotOptimize(sum);
                     },
                     {}});
    paths.push_back({"GetHandPokerUnion, codes",
                     [&] {
                         int64_t wins = 0;
                         for (const CompactHand& hand : hands.codes) {
                             // The comparison adds 1 for a win and 0 otherwise, which gives the
                             // loop a result that has to be computed.
                             wins += detector.GetHandPokerUnion(hand) != HandDetector::PokerUnionNone;
                         }
                         benchmark::DoNotOptimize(wins);
                     },
                     {}});
    paths.push_back({"GetHandPokerUnion, shared cards",
                     [&] {
                         int64_t wins = 0;
                         for (const SharedHand& hand : hands.shared) {
                             wins += detector.GetHandPokerUnion(hand) != HandDetector::PokerUnionNone;
                         }
                         benchmark::DoNotOptimize(wins);
                     },
                     {}});
    // The same call on hands already in the cache, as the table's own hands are: the first few thousand
    // hands over and over, as many calls as the whole order. Streaming 80 bytes of shared pointers per hand
    // from memory is the bench's cost, not the detector's.
    paths.push_back({"GetHandPokerUnion, shared, cached",
                     [&] {
                         // Needs at least 4096 hands, as the inner loop doesn't check the end. The
                         // calls round up to whole windows: 2,598,960 hands take 635 windows, or
                         // 2,600,960 calls, under 0.1% more than the rate below counts. In
                         // enumeration order, these first hands of a 52-card deck all share its
                         // first two cards.
                         constexpr size_t window = 4096;
                         int64_t wins = 0;
                         for (size_t done = 0; done < hands.shared.size(); done += window) {
                             for (size_t i = 0; i < window; ++i) {
                                 wins += detector.GetHandPokerUnion(hands.shared[i]) !=
                                         HandDetector::PokerUnionNone;
                             }
                         }
                         benchmark::DoNotOptimize(wins);
                     },
                     {}});
    // Has to stay the last path added: the rates below take paths.back() as the base.
    paths.push_back({"yardstick (perfect-hash ranker)",
                     [&] {
                         int64_t sum = 0;
                         for (const auto& hand : hands.yardstick) {
                             sum += yardstick.Evaluate(hand[0], hand[1], hand[2], hand[3], hand[4]);
                         }
                         benchmark::DoNotOptimize(sum);
                     },
                     {}});
    // Each repetition runs every path once, so a slow drift of the machine, such as a change of
    // clock speed, falls on all of them and not on one.
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        for (Path& path : paths) {
            path.seconds.push_back(SecondsOf(path.pass));
        }
    }
    // Hands divided by the median pass time: 2,598,960 hands in 0.026 s is about 100 M hands/s.
    // The yardstick's own row therefore prints 1.00.
    const double yardstickRate = static_cast<double>(hands.codes.size()) / Median(paths.back().seconds);
    for (const Path& path : paths) {
        const double rate = static_cast<double>(hands.codes.size()) / Median(path.seconds);
        std::printf("%-16s %-12s %-34s %8.1f M hands/s  %5.2f x yardstick\n", deckName, orderName, path.name,
                    rate / 1e6, rate / yardstickRate);
    }
}

// The yardstick's classes over every hand must fall into the nine categories in their known numbers.
void CheckYardstick(const CactusKevYardstick& yardstick) {
    // The first class number of each category, best hands first, with 7463 as an end mark one past
    // the last class. The counts below add up to the 2,598,960 hands of a 52-card deck.
    constexpr std::array<int, 10> firstOfCategory{1, 11, 167, 323, 1600, 1610, 2468, 3326, 6186, 7463};
    constexpr std::array<int64_t, 9> handsOfCategory{40,    624,    3744,    5108,   10200,
                                                     54912, 123552, 1098240, 1302540};
    std::array<int64_t, 9> counted{};
    // Classes are numbered from 1, so slot 0 stays unused and the count further down skips it.
    std::vector<bool> seen(CactusKevYardstick::ClassCount + 1);
    for (const auto& pick : EveryHand(52)) {
        std::array<uint32_t, PreparedHand::HandSize> cards{};
        for (size_t i = 0; i < pick.size(); ++i) {
            cards[i] = CactusKevYardstick::CardOf(pick[i] % 13, pick[i] / 13);
        }
        const int rank = yardstick.Evaluate(cards[0], cards[1], cards[2], cards[3], cards[4]);
        // Finds the last category that starts at or before the rank: 166 stops at 167, index 2,
        // and gives category 1, while 167 itself gives category 2. A rank of 0 or above 7462 lands
        // outside the array, and at() then throws.
        const auto category = std::ranges::upper_bound(firstOfCategory, rank) - firstOfCategory.begin() - 1;
        ++counted.at(static_cast<size_t>(category));
        seen.at(static_cast<size_t>(rank)) = true;
    }
    const bool allClasses = std::count(seen.begin() + 1, seen.end(), true) == CactusKevYardstick::ClassCount;
    // Right totals alone could hide classes that are never produced, so every class must also turn
    // up at least once. A failure ends the program before any figure is printed.
    if (counted != handsOfCategory || !allClasses) {
        std::fprintf(stderr, "The yardstick ranks some hands wrongly\n");
        std::exit(1);
    }
}

} // namespace

int main(int argc, char** argv) {
    // Text that isn't a number reads as 0 and is raised to 1, so there is a timing to take the
    // median of. The default is odd, which gives a true middle value.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const CactusKevYardstick yardstick;
    CheckYardstick(yardstick);
    std::printf("%-16s %-12s %-34s %s\n", "paytable", "order", "path",
                ("median of " + std::to_string(repetitions)).c_str());
    for (const char* key : {"BuildJacksOrBetter", "BuildDeucesWild"}) {
        const auto paytable = PayoutController::instance().GetPayoutConfig(key);
        // Sets the shared detector to this paytable before either order is measured; without it
        // the detector's paths would not match the deck in hand.
        HandDetector::instance().SetPayoutConfig(paytable);
        const auto& cards = paytable->deck->cards;
        auto picks = EveryHand(cards.size());
        // Skips the five letters of "Build", leaving "JacksOrBetter" or "DeucesWild" for the
        // printout.
        const char* deckName = key + 5;
        {
            // The inner block frees these hands before the shuffled set is built. At 80 bytes a
            // hand, the shared pointers alone take about 208 MB for a 52-card deck.
            const Hands hands = Prepare(cards, picks);
            Measure(deckName, "enumeration", *paytable, yardstick, hands, repetitions);
        }
        // Seeded anew for each deck, so a rerun of the same build shuffles the hands the same way.
        std::mt19937_64 random(27);
        std::ranges::shuffle(picks, random);
        const Hands hands = Prepare(cards, picks);
        Measure(deckName, "shuffled", *paytable, yardstick, hands, repetitions);
    }
    return 0;
}
