#include "poker/analysis/PaytableSolver.h"

#include "poker/analysis/AnalysisSupport.h"
#include "poker/rules/HandRowTable.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using AnalysisSupport::Dealt;
using AnalysisSupport::Paytable;

// Pays summed over every draw of a hold, dealt out card by card and evaluated where the cards stand.
class BruteForce {
public:
    BruteForce(const PayoutConfig& paytable, int coins) : paytable(paytable), coins(coins) {}

    // From `pool`, draw the hold's gaps in every order (or, with `anyOrder`, in one order counted k! times).
    int64_t Sum(const PaytableSolver::Dealt& dealt, unsigned held, const std::vector<int>& pool,
                bool anyOrder) const {
        std::vector<size_t> gaps;
        for (size_t i = 0; i < dealt.size(); ++i) {
            if ((held & (1U << i)) == 0) {
                gaps.push_back(i);
            }
        }
        int64_t orders = 1;
        for (size_t k = 2; k <= gaps.size(); ++k) {
            orders *= static_cast<int64_t>(k);
        }
        HandSignature::Hand hand{};
        for (size_t i = 0; i < dealt.size(); ++i) {
            hand[i] = CardAt(dealt[i]);
        }
        std::vector<size_t> chosen(gaps.size());
        int64_t sum = 0;
        Choose(pool, 0, 0, chosen, [&] {
            std::vector<size_t> order(gaps.size());
            std::iota(order.begin(), order.end(), 0);
            do {
                for (size_t g = 0; g < gaps.size(); ++g) {
                    hand[gaps[g]] = CardAt(pool[chosen[order[g]]]);
                }
                const int row = paytable.FindRowIndex(hand);
                const int64_t pay = row == HandRowTable::NoRow
                                        ? 0
                                        : paytable.GetRowPokers()[static_cast<size_t>(row)].PayFor(coins);
                sum += anyOrder ? pay * orders : pay;
            } while (!anyOrder && std::next_permutation(order.begin(), order.end()));
        });
        return sum;
    }

    std::vector<int> Unseen(const PaytableSolver::Dealt& dealt) const { return DeckLess(dealt, 0x1F); }
    std::vector<int> DeckLess(const PaytableSolver::Dealt& dealt, unsigned held) const {
        std::vector<int> pool;
        for (int card = 0; card < static_cast<int>(paytable.deck->cards.size()); ++card) {
            bool out = false;
            for (size_t i = 0; i < dealt.size(); ++i) {
                out = out || ((held & (1U << i)) != 0 && dealt[i] == card);
            }
            if (!out) {
                pool.push_back(card);
            }
        }
        return pool;
    }

private:
    const Card* CardAt(int index) const { return paytable.deck->cards[static_cast<size_t>(index)].get(); }

    template <typename Visit>
    static void Choose(const std::vector<int>& pool, size_t from, size_t depth, std::vector<size_t>& chosen,
                       const Visit& visit) {
        if (depth == chosen.size()) {
            visit();
            return;
        }
        for (size_t i = from; i + (chosen.size() - depth) <= pool.size(); ++i) {
            chosen[depth] = i;
            Choose(pool, i + 1, depth + 1, chosen, visit);
        }
    }

    const PayoutConfig& paytable;
    int coins;
};

struct BruteCase {
    const char* key;
    const char* hand;
    // The paytable pays for the cards' order: every order of the draw is dealt out.
    bool ordered;
};

// One paytable of each kind, on hands that reach its special rows.
const BruteCase bruteCases[] = {
    {"BuildJacksOrBetter", "Ah Kh Qh Jh 2c", false},
    {"BuildJacksOrBetter", "7s 7d 3c 9h Js", false},
    {"BuildDeucesWild", "Ws Wh 7d 8d 3c", false},
    {"BuildDeucesWild", "Th Jh Qh Kh Wc", false},
    {"BuildJokerPoker", "Jk Ts Js Qs 4d", true},
    {"BuildJokerPoker", "Th Jh Qh Kh 5c", true},
    // The joker where the King of an in-order royal would stand.
    {"BuildJokerPoker", "Ts Js Qs Jk 9d", true},
    {"BuildAcesAndEights", "Ts Js 2d Ks As", true},
    {"BuildAcesAndEights", "Ks Qs Js Ts 9s", true},
    {"BuildBlackJackBonusPoker", "Js Ac Ad Ah 4h", false},
    {"BuildBlackJackBonusPoker", "Jh Jc 9c 9d 2s", false},
};

class SolverBruteForce : public ::testing::TestWithParam<BruteCase> {};

// A hold drawing more cards than this is dealt out only in the soak; the sanitizer tree deals fewer.
size_t MostDrawn(bool ordered) {
    if (AnalysisSupport::Soak()) {
        return 5;
    }
    if (AnalysisSupport::Sanitized) {
        return 2;
    }
    return ordered ? 3 : 5;
}

TEST_P(SolverBruteForce, MainHandSumsEqualEveryDrawDealtOut) {
    const BruteCase& test = GetParam();
    const auto& solved = AnalysisSupport::SolvedFor(test.key);
    const PayoutConfig* paytable = solved.paytable.get();
    const PaytableSolver& solver = *solved.solver;
    const auto dealt = Dealt(*paytable, test.hand);
    const BruteForce brute(*paytable, PaytableSolver::MaxCoins);
    const auto sums = solver.HoldDrawSums(dealt, PaytableSolver::MaxCoins);
    const auto unseen = brute.Unseen(dealt);
    for (unsigned held = 0; held < 32; ++held) {
        const auto drawn = static_cast<size_t>(5 - __builtin_popcount(held));
        if (drawn > MostDrawn(test.ordered)) {
            continue;
        }
        EXPECT_EQ(sums[held].main, brute.Sum(dealt, held, unseen, !test.ordered))
            << test.hand << " hold " << held;
    }
}

TEST_P(SolverBruteForce, DisplayHandSumsDrawFromTheDeckLessTheHeldCards) {
    const BruteCase& test = GetParam();
    const auto& solved = AnalysisSupport::SolvedFor(test.key);
    const PayoutConfig* paytable = solved.paytable.get();
    const PaytableSolver& solver = *solved.solver;
    const auto dealt = Dealt(*paytable, test.hand);
    const BruteForce brute(*paytable, 1);
    const auto sums = solver.HoldDrawSums(dealt, 1);
    for (unsigned held = 0; held < 32; ++held) {
        const auto drawn = static_cast<size_t>(5 - __builtin_popcount(held));
        if (drawn > (AnalysisSupport::Soak() ? 5 : std::min<size_t>(MostDrawn(test.ordered), 3))) {
            continue;
        }
        EXPECT_EQ(sums[held].display, brute.Sum(dealt, held, brute.DeckLess(dealt, held), !test.ordered))
            << test.hand << " hold " << held;
    }
}

std::vector<BruteCase> CasesForThisBuild() {
    std::vector<BruteCase> cases(std::begin(bruteCases), std::end(bruteCases));
    if (AnalysisSupport::Sanitized) {
        // One hand of the kinds that order or wild cards make hardest.
        cases = {bruteCases[2], bruteCases[5]};
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kinds, SolverBruteForce, ::testing::ValuesIn(CasesForThisBuild()),
                         [](const auto& info) {
                             return std::string(info.param.key + 5) + std::to_string(info.index);
                         });

struct PublishedFigure {
    const char* key;
    double percent;
};

class SolverPublishedFigure : public ::testing::TestWithParam<PublishedFigure> {};

// 9/6 Jacks or Better with a 4,000-coin royal, and full-pay Deuces Wild, at 1 hand and 5 coins.
TEST_P(SolverPublishedFigure, ReturnAtOneHandAndFiveCoinsMatchesTheFigure) {
    if (AnalysisSupport::Sanitized) {
        GTEST_SKIP() << "a whole return takes minutes under the sanitizers";
    }
    const auto& solved = AnalysisSupport::SolvedFor(GetParam().key);
    EXPECT_NEAR(solved.solver->Return(5, 1).Percent(), GetParam().percent, 0.001);
}

INSTANTIATE_TEST_SUITE_P(Figures, SolverPublishedFigure,
                         ::testing::Values(PublishedFigure{"BuildJacksOrBetter", 99.5439},
                                           PublishedFigure{"BuildDeucesWild", 100.7620}),
                         [](const auto& info) { return std::string(info.param.key + 5); });

class SolverFolding : public ::testing::Test {
protected:
    void SetUp() override {
        if (AnalysisSupport::Sanitized) {
            GTEST_SKIP() << "folds every hand of a deck; too slow under the sanitizers";
        }
    }
};

// The 2,598,960 hands of a natural deck fold to 134,459 when all four suits are alike.
TEST_F(SolverFolding, NaturalSuitsFoldToTheKnownDistinctHands) {
    const auto& solved = AnalysisSupport::SolvedFor("BuildJacksOrBetter");
    const PaytableSolver& solver = *solved.solver;
    EXPECT_EQ(solver.SuitClassCount(), 1);
    EXPECT_EQ(solver.DistinctDeals(), 134459U);
}

// A black Jack is a spade or a club: those two are alike, and so are the red suits, but not across.
TEST_F(SolverFolding, BlackJackRowsKeepBlackSuitsApartFromRed) {
    EXPECT_EQ(AnalysisSupport::SolvedFor("BuildBlackJackBonusPoker").solver->SuitClassCount(), 2);
}

// Holding the royal draw: the royal itself, eight flushes, three straights and twelve high pairs of 47.
TEST(PaytableSolver, RoyalDrawIsWorthItsCountedDraws) {
    const auto& solved = AnalysisSupport::SolvedFor("BuildJacksOrBetter");
    const PayoutConfig* paytable = solved.paytable.get();
    const PaytableSolver& solver = *solved.solver;
    const auto ranked = solver.RankHolds(Dealt(*paytable, "Ah Kh Qh Jh 2c"), 5, 1);
    ASSERT_EQ(ranked.size(), 32U);
    EXPECT_EQ(ranked.front().positions, 0x0FU);
    EXPECT_TRUE(ranked.front().value * 47 ==
                WideInt{4000 + 8 * 30 + 3 * 20 + 12 * 5} * ranked.front().denominator);
}

// With the Ten to King laid out in order, the drawn Ace can only land in its place.
TEST(PaytableSolver, RoyalInOrderIsWorthMoreWhereOrderPays) {
    const auto& solved = AnalysisSupport::SolvedFor("BuildJokerPoker");
    const PayoutConfig* paytable = solved.paytable.get();
    const PaytableSolver& solver = *solved.solver;
    const auto inOrder = solver.RankHolds(Dealt(*paytable, "Th Jh Qh Kh 5c"), 5, 1);
    const auto outOfOrder = solver.RankHolds(Dealt(*paytable, "Kh Qh Jh Th 5c"), 5, 1);
    ASSERT_EQ(inOrder.front().positions, 0x0FU);
    ASSERT_EQ(outOfOrder.front().positions, 0x0FU);
    // 48 unseen cards; the sequential royal pays 20,000 instead of 4,000.
    EXPECT_TRUE((inOrder.front().value - outOfOrder.front().value) * 48 ==
                WideInt{20000 - 4000} * inOrder.front().denominator);
}

// The return walks each dealt set once and sums its best holds over every order the cards can stand in.
TEST(PaytableSolver, DealtSetSumsItsBestHoldOverEveryOrder) {
    const auto& solved = AnalysisSupport::SolvedFor("BuildAcesAndEights");
    const PayoutConfig* paytable = solved.paytable.get();
    const PaytableSolver& solver = *solved.solver;
    for (const char* hand : {"Ts Js Qs 9h 2c", "Ts Js Qs Ks As", "Th Tc Jh Ac 8d", "2c 5d 9h 3s 4s"}) {
        for (const int hands : {1, 5}) {
            const auto dealt = Dealt(*paytable, hand);
            std::array<size_t, 5> order{0, 1, 2, 3, 4};
            WideInt sum = 0;
            do {
                PaytableSolver::Dealt laidOut{};
                for (size_t i = 0; i < order.size(); ++i) {
                    laidOut[i] = dealt[order[i]];
                }
                sum += solver.RankHolds(laidOut, 5, hands).front().value;
            } while (std::next_permutation(order.begin(), order.end()));
            EXPECT_TRUE(sum == solver.BestOverOrders(dealt, 5, hands)) << hand << " on " << hands << " hands";
        }
    }
}

// No row pays: every hold is worth 0, so the ties order them by size and then from the left.
TEST(PaytableSolver, TiesGoToFewerCardsThenTheLeftmost) {
    const auto& solved = AnalysisSupport::SolvedFor("NoSuchPaytable");
    const PaytableSolver& solver = *solved.solver;
    const auto ranked = solver.RankHolds({0, 5, 10, 15, 20}, 5, 1);
    ASSERT_EQ(ranked.size(), 32U);
    const std::vector<unsigned> expected{0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x03, 0x05};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ranked[i].positions, expected[i]) << i;
    }
    EXPECT_EQ(ranked.back().positions, 0x1FU);
}

TEST(PaytableSolver, PaytableNoHandHitsReturnsNothing) {
    if (AnalysisSupport::Sanitized) {
        GTEST_SKIP() << "a whole return takes minutes under the sanitizers";
    }
    EXPECT_EQ(AnalysisSupport::SolvedFor("NoSuchPaytable").solver->Return(1, 1).numerator, 0);
}

TEST(PaytableSolver, HandsThatAreNotFiveDeckCardsAreRefused) {
    const auto& solved = AnalysisSupport::SolvedFor("BuildJacksOrBetter");
    const PaytableSolver& solver = *solved.solver;
    EXPECT_TRUE(solver.RankHolds({0, 0, 1, 2, 3}, 5, 1).empty());
    EXPECT_TRUE(solver.RankHolds({0, 1, 2, 3, 52}, 5, 1).empty());
    EXPECT_TRUE(solver.RankHolds({0, 1, 2, 3, 4}, 6, 1).empty());
    EXPECT_TRUE(solver.RankHolds({0, 1, 2, 3, 4}, 5, 51).empty());
    EXPECT_EQ(solver.Return(0, 1).numerator, 0);
}

// On more hands each further hand draws from a deck that still holds the main hand's discards: holding a
// pair of Jacks, the extra hands can catch the discarded Seven for no gain but also the Jacks' mates.
TEST(PaytableSolver, FurtherHandsAddTheirOwnDeckDraws) {
    const auto& solved = AnalysisSupport::SolvedFor("BuildJacksOrBetter");
    const PayoutConfig* paytable = solved.paytable.get();
    const PaytableSolver& solver = *solved.solver;
    const auto dealt = Dealt(*paytable, "Js Jd 7c 4h 2s");
    const auto sums = solver.HoldDrawSums(dealt, 1);
    const auto one = solver.RankHolds(dealt, 1, 1);
    const auto three = solver.RankHolds(dealt, 1, 3);
    ASSERT_EQ(one.front().positions, 0x03U);
    ASSERT_EQ(three.front().positions, 0x03U);
    // Three cards drawn: from the 47 unseen, and from the 50 cards a further deck has left.
    const WideInt mainDraws = 47 * 46 * 45;
    const WideInt displayDraws = 50 * 49 * 48;
    EXPECT_TRUE(three.front().value * mainDraws * displayDraws ==
                (sums[0x03].main * displayDraws + 2 * sums[0x03].display * mainDraws) *
                    three.front().denominator);
}

} // namespace
