// The exact play of the paytables: the 32 holds of one dealt hand with their expected pays at 1 hand and
// 5 coins, best first, or every paytable's return at 1 hand for 1 and 5 coins with the time each took.
//
// Usage: vp_analyse <paytable key> "AH KH QH JH 2C"   cards in screen order: rank 2-9 T J Q K A, suit S H D
//                                                     C; X is the joker; a deuce of a deuces deck is wild
//        vp_analyse --returns [paytable key]
//
// Times are this thread's processor time: "classify" sorts every hand of the deck into its row once;
// "column" is the mean of the two coin columns' solves, the first of which also folds the alike suits.

#include "poker/analysis/PaytableSolver.h"
#include "poker/rules/GameDefine.h"
#include "poker/rules/PayoutConfig.h"
#include "poker/rules/paytables/PaytableCatalogue.h"

#include <cstdio>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view RankLetters = "23456789TJQKA";
constexpr std::string_view SuitLetters = "SHDC";
constexpr int AnalysedCoins = 5;

int Usage() {
    std::fputs(
        "usage: vp_analyse <paytable key> \"AH KH QH JH 2C\"\n       vp_analyse --returns [paytable key]\n",
        stderr);
    return 2;
}

std::string CardText(const Card& card) {
    if (card.value == Card::Value::Joker) {
        return "X ";
    }
    const char rank = card.value == Card::Value::WildTwo ? '2' : RankLetters[static_cast<size_t>(card.value)];
    return {rank, SuitLetters[static_cast<size_t>(card.suit) / 13]};
}

// The deck index of one card's text, or none when the deck has no such card.
std::optional<int> FindCard(const Deck& deck, std::string_view text) {
    const bool joker = text == "X";
    if (!joker && text.size() != 2) {
        return std::nullopt;
    }
    const size_t rank = joker ? std::string_view::npos : RankLetters.find(text[0]);
    const size_t suit = joker ? std::string_view::npos : SuitLetters.find(text[1]);
    for (size_t i = 0; i < deck.cards.size(); ++i) {
        const Card& card = *deck.cards[i];
        const bool two = card.value == Card::Value::WildTwo || card.value == Card::Value::Two;
        const bool sameRank = two ? rank == 0 : static_cast<size_t>(card.value) == rank;
        const bool found = joker ? card.value == Card::Value::Joker
                                 : sameRank && card.value != Card::Value::Joker &&
                                       static_cast<size_t>(card.suit) / 13 == suit;
        if (found) {
            return static_cast<int>(i);
        }
    }
    return std::nullopt;
}

std::optional<PaytableSolver::Dealt> ParseHand(const Deck& deck, const std::string& text) {
    std::istringstream words(text);
    std::vector<std::string> cards;
    for (std::string word; words >> word;) {
        for (char& c : word) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
        cards.push_back(word);
    }
    if (cards.size() != PaytableSolver::Dealt{}.size()) {
        std::fprintf(stderr, "A hand is five cards; \"%s\" holds %zu\n", text.c_str(), cards.size());
        return std::nullopt;
    }
    PaytableSolver::Dealt dealt{};
    for (size_t i = 0; i < cards.size(); ++i) {
        const auto index = FindCard(deck, cards[i]);
        if (!index) {
            std::fprintf(stderr, "This paytable's deck has no card \"%s\"\n", cards[i].c_str());
            return std::nullopt;
        }
        for (size_t j = 0; j < i; ++j) {
            if (dealt[j] == *index) {
                std::fprintf(stderr, "The card \"%s\" is dealt twice\n", cards[i].c_str());
                return std::nullopt;
            }
        }
        dealt[i] = *index;
    }
    return dealt;
}

// This thread's processor time: the machine may be shared, and the goal is per core.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

int AnalyseHand(std::string_view key, const std::string& handText) {
    if (PaytableCatalogue::Find(key) == nullptr) {
        std::fprintf(stderr, "No paytable is called \"%.*s\"\n", static_cast<int>(key.size()), key.data());
        return 2;
    }
    PayoutConfig paytable(key);
    paytable.InitPayoutConfig();
    const auto dealt = ParseHand(*paytable.deck, handText);
    if (!dealt) {
        return 2;
    }
    const double start = CpuMilliseconds();
    const PaytableSolver solver(paytable);
    solver.RankHolds(*dealt, AnalysedCoins, 1);
    const double ready = CpuMilliseconds();
    const auto ranked = solver.RankHolds(*dealt, AnalysedCoins, 1);
    const double valued = CpuMilliseconds();
    std::printf("%s, 1 hand, %d coins: expected pay in coins of each hold, best first\n",
                paytable.modeName.c_str(), AnalysedCoins);
    for (const PaytableSolver::HoldValue& hold : ranked) {
        std::string held;
        for (size_t i = 0; i < dealt->size(); ++i) {
            const bool kept = (hold.positions & (1U << i)) != 0;
            held += (kept ? CardText(*paytable.deck->cards[static_cast<size_t>((*dealt)[i])])
                          : std::string("--")) +
                    (i + 1 < dealt->size() ? " " : "");
        }
        std::printf("%s  %12.6f\n", held.c_str(), hold.Coins());
    }
    std::printf("32 holds valued in %.3f ms, after %.0f ms to classify and tally the paytable\n",
                valued - ready, ready - start);
    return 0;
}

std::string LevelsOf(std::string_view key) {
    std::string levels;
    for (size_t level = 1; level <= GameDefine::Grid.size(); ++level) {
        if (GameDefine::Grid[level - 1] == key) {
            levels += (levels.empty() ? "" : ",") + std::to_string(level);
        }
    }
    return levels.empty() ? "-" : levels;
}

int PrintReturns(std::string_view only) {
    std::printf("%-34s %-8s %10s %10s %11s %9s\n", "paytable", "levels", "1 coin %", "5 coins %",
                "classify ms", "column ms");
    for (const PaytableCatalogue::Variant& variant : PaytableCatalogue::Variants()) {
        if (!only.empty() && variant.key != only) {
            continue;
        }
        PayoutConfig paytable(variant.key);
        paytable.InitPayoutConfig();
        const double start = CpuMilliseconds();
        const PaytableSolver solver(paytable);
        const double solved = CpuMilliseconds();
        const ExactReturn one = solver.Return(1, 1);
        const ExactReturn five = solver.Return(AnalysedCoins, 1);
        const double end = CpuMilliseconds();
        const auto ms = [](double from, double to) { return to - from; };
        std::printf("%-34.*s %-8s %10.4f %10.4f %11.0f %9.0f\n", static_cast<int>(variant.key.size()),
                    variant.key.data(), LevelsOf(variant.key).c_str(), one.Percent(), five.Percent(),
                    ms(start, solved), ms(solved, end) / 2);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if ((argc == 2 || argc == 3) && std::string_view(argv[1]) == "--returns") {
        return PrintReturns(argc == 3 ? argv[2] : "");
    }
    if (argc == 3) {
        return AnalyseHand(argv[1], argv[2]);
    }
    return Usage();
}
