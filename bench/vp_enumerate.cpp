// Walks every five-card hand of a paytable's deck and prints, row by row, how many hands each row takes first
// and what it pays for 1 to 5 coins; the whole rule set can so be checked hand by hand.
//
// Usage: vp_enumerate <paytable key> | --all

#include "poker/rules/HandRowTable.h"
#include "poker/rules/PayoutController.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr size_t HandSize = PreparedHand::HandSize;

// counts[row] for each row, and the hands no row takes at the end.
std::vector<uint64_t> CountFirstRows(const PayoutConfig& paytable, uint64_t& hands) {
    const auto& cards = paytable.deck->cards;
    const HandRowTable& table = paytable.GetHandRowTable();
    // One slot more than there are rows: a row's index is its slot, and the last slot counts the
    // hands that no row takes.
    std::vector<uint64_t> counts(paytable.GetRowPokers().size() + 1, 0);
    const size_t none = counts.size() - 1;
    const size_t n = cards.size();
    HandSignature::Hand hand{};
    hands = 0;
    // Each loop starts one past the index of the loop around it, so a set of five cards comes up
    // once, in rising deck order, and never with a card repeated. A 52-card deck gives 2,598,960
    // hands and a 53-card deck 2,869,685. The outer positions of hand stay filled while the inner
    // ones change.
    for (size_t i0 = 0; i0 < n; ++i0) {
        hand[0] = cards[i0].get();
        for (size_t i1 = i0 + 1; i1 < n; ++i1) {
            hand[1] = cards[i1].get();
            for (size_t i2 = i1 + 1; i2 < n; ++i2) {
                hand[2] = cards[i2].get();
                for (size_t i3 = i2 + 1; i3 < n; ++i3) {
                    hand[3] = cards[i3].get();
                    for (size_t i4 = i3 + 1; i4 < n; ++i4) {
                        hand[4] = cards[i4].get();
                        const int row = table.FindRowIndex(hand);
                        // A hand adds to exactly one slot, so the slots together sum to hands.
                        ++counts[row == HandRowTable::NoRow ? none : static_cast<size_t>(row)];
                        ++hands;
                    }
                }
            }
        }
    }
    return counts;
}

// Prints one block per paytable: a line with key, deck size and hand total, then a line per row
// with index, matcher, hand count and pays by coins, then the NONE line. InitPayoutConfig runs
// first because the count reads the deck and rows.
void Report(std::string_view key, PayoutConfig& paytable) {
    paytable.InitPayoutConfig();
    uint64_t hands = 0;
    const std::vector<uint64_t> counts = CountFirstRows(paytable, hands);
    std::printf("%.*s %zu %llu\n", static_cast<int>(key.size()), key.data(), paytable.deck->cards.size(),
                static_cast<unsigned long long>(hands));
    const auto& rows = paytable.GetRowPokers();
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string_view matcher = rows[i].PM->ToString();
        std::printf("%zu %.*s %llu", i, static_cast<int>(matcher.size()), matcher.data(),
                    static_cast<unsigned long long>(counts[i]));
        for (int coins = 1; coins <= PayoutConfigRow::MaxCoins; ++coins) {
            std::printf(" %d", rows[i].PayFor(coins));
        }
        std::printf("\n");
    }
    std::printf("NONE %llu\n", static_cast<unsigned long long>(counts.back()));
}

} // namespace

// Exit codes tell a script what happened: 2 for a wrong argument count, 1 for an unknown key, 0
// once the reports are printed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <paytable key> | --all\n", argv[0]);
        return 2;
    }
    PayoutController& registry = PayoutController::instance();
    const std::string_view wanted = argv[1];
    if (wanted != "--all") {
        const auto paytable = registry.GetPayoutConfig(wanted);
        if (paytable == nullptr) {
            std::fprintf(stderr, "no paytable is registered under \"%s\"\n", argv[1]);
            return 1;
        }
        Report(wanted, *paytable);
        return 0;
    }
    for (const std::string& key : registry.GetKeys()) {
        Report(key, *registry.GetPayoutConfig(key));
    }
    return 0;
}
