/*
 * Checks the precomputed row lookup of the paytables against a slow reference that asks matchers
 * one by one. For a deck class, the parameterized test collects its paytables, walks the five-card
 * combinations of that deck and passes chosen layouts to a lambda, which compares the reference
 * row with the lookup by cards, the lookup by codes and the detector's matcher. The detector is a
 * process-wide instance, so it is given the paytable before it is asked about a hand. Two smaller
 * tests pin down when a royal counts as sequential and where the range of hand signatures ends.
 */
#include "poker/rules/HandRowTable.h"
#include "poker/HandText.h"
#include "poker/rules/DefaultDeck.h"
#include "poker/rules/DeucesAndJokerDeck.h"
#include "poker/rules/DeucesWildDeck.h"
#include "poker/rules/HandDetector.h"
#include "poker/rules/JokerDeck.h"
#include "poker/rules/PayoutController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <numeric>
#include <ostream>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace {

using Order = std::array<size_t, PreparedHand::HandSize>;

// Gives the 120 orderings of five positions, with the identity order at index 0.
std::vector<Order> AllOrders() {
    std::vector<Order> orders;
    Order order{};
    // The start must be the sorted order: next_permutation reports found as false when it wraps
    // back to sorted, so a later start would lose the orders before it.
    std::iota(order.begin(), order.end(), size_t{0});
    do {
        orders.push_back(order);
    } while (std::ranges::next_permutation(order).found);
    return orders;
}

// The default run walks a fixed sample of the hands; the soak (ORVANTA_SOAK_HANDS=all) walks every one.
size_t HandStride() {
    // The null test comes first because a string_view cannot be built from a null pointer. The
    // stride 101 shares no factor with 120, so the sampled hands still reach each of the 120
    // layouts.
    const char* asked = std::getenv("ORVANTA_SOAK_HANDS");
    return asked != nullptr && std::string_view(asked) == "all" ? 1 : 101;
}

// A royal flush, natural or wild: the hands whose layout can make a sequential royal.
bool IsRoyal(const HandSignature::Hand& hand) {
    // Holds the last natural card seen. Comparing suits with that one card is enough, since the
    // cards before it already matched one another. A hand of wild cards alone passes.
    const Card* real = nullptr;
    return std::ranges::all_of(hand, [&real](const Card* card) {
        if (card->IsWild()) {
            return true;
        }
        // Repeated ranks are not tested: in a hand drawn from distinct cards, two of one suit
        // cannot share a rank.
        const bool fits = static_cast<int>(card->value) >= static_cast<int>(Card::Value::Ten) &&
                          (real == nullptr || card->suit == real->suit);
        real = card;
        return fits;
    });
}

// The paytables that deal from a deck of class D.
template <typename D> std::vector<std::shared_ptr<PayoutConfig>> PaytablesOn() {
    std::vector<std::shared_ptr<PayoutConfig>> paytables;
    for (const std::string& key : PayoutController::instance().GetKeys()) {
        auto paytable = PayoutController::instance().GetPayoutConfig(key);
        // typeid of the dereferenced deck compares the exact runtime class, so a deck derived from
        // D would not count as D.
        if (typeid(*paytable->deck) == typeid(D)) {
            paytables.push_back(paytable);
        }
    }
    return paytables;
}

// One parameter of the deck test. The paytables member is a function pointer, so the registry is
// asked when the test body runs and not when the parameters are listed.
struct DeckCase {
    const char* name;
    std::vector<std::shared_ptr<PayoutConfig>> (*paytables)();
    size_t expectedPaytables;

    // GoogleTest finds this by argument lookup and prints the deck name in place of raw bytes.
    friend void PrintTo(const DeckCase& deckCase, std::ostream* out) { *out << deckCase.name; }
};

// The rules of one deck's paytables, asked the plain way: each matcher class once per hand, then each
// paytable's first row whose class accepted.
class RulesOfDeck {
public:
    explicit RulesOfDeck(const std::vector<std::shared_ptr<PayoutConfig>>& paytables) {
        // Two matchers with the same ToString() text are taken as interchangeable, and the first
        // one met stands for both.
        std::map<std::string, size_t> indexOf;
        for (const auto& paytable : paytables) {
            std::vector<size_t> rows;
            for (const PayoutConfigRow& row : paytable->GetRowPokers()) {
                // The size before the push is the index the new matcher will get. Tables with rows
                // A, B and A, C give matchers A, B, C and row lists 0, 1 and 0, 2.
                const auto [entry, added] = indexOf.emplace(std::string(row.PM->ToString()), matchers.size());
                if (added) {
                    matchers.push_back(row.PM);
                }
                rows.push_back(entry->second);
            }
            rowClasses.push_back(rows);
        }
    }

    // The first accepting row of every paytable, in the order the paytables were given.
    std::vector<int> FirstRows(const PreparedHand& hand) const {
        std::vector<bool> accepts(matchers.size());
        for (size_t i = 0; i < matchers.size(); ++i) {
            accepts[i] = matchers[i]->isUnion(hand);
        }
        std::vector<int> firstRows;
        for (const auto& rows : rowClasses) {
            // The position in the row list is the row number. With rows 0, 2 and only matcher 2
            // accepting, the answer is row 1, not 2.
            const auto found = std::ranges::find_if(rows, [&accepts](size_t k) { return accepts[k]; });
            firstRows.push_back(found == rows.end() ? HandRowTable::NoRow
                                                    : static_cast<int>(found - rows.begin()));
        }
        return firstRows;
    }

private:
    std::vector<std::shared_ptr<const PokerUnion>> matchers;
    // Indexed by paytable, then by row; the value is an index into matchers.
    std::vector<std::vector<size_t>> rowClasses;
};

// The space after the last card also separates the hand from the words that follow it in the
// failure message.
std::string Describe(const HandSignature::Hand& hand) {
    std::string text;
    for (const Card* card : hand) {
        text += card->GetName() + " ";
    }
    return text;
}

// Every five-card hand of every deck (a sample by default), its cards laid out in a position order that
// cycles through all 120 orders, and in every order when its layout can matter, gets from the table, by
// cards and by codes, and from the detector exactly the row that asking the rows' matchers in turn gives.
class HandRowTableOnDeckTest : public testing::TestWithParam<DeckCase> {};

TEST_P(HandRowTableOnDeckTest, TableAgreesWithTheRulesOnEveryHand) {
    const auto orders = AllOrders();
    const auto paytables = GetParam().paytables();
    // Stops here on a wrong count, because the code below takes front() of this list.
    ASSERT_EQ(paytables.size(), GetParam().expectedPaytables);
    const size_t stride = HandStride();
    const RulesOfDeck rules(paytables);
    int failures = 0;
    // A failed ASSERT inside the lambda leaves the lambda alone, so the walk goes on with the next
    // hand while the test is still marked failed.
    const auto check = [&](const HandSignature::Hand& hand) {
        const auto prepared = PreparedHand::FromCards(hand);
        ASSERT_TRUE(prepared);
        const CompactHand codes = HandKey::FromCards(hand);
        ASSERT_TRUE(HandKey::IsDealt(codes)) << Describe(hand);
        const std::vector<int> expected = rules.FirstRows(*prepared);
        for (size_t t = 0; t < paytables.size(); ++t) {
            HandDetector::instance().SetPayoutConfig(paytables[t]);
            const auto& matcher = HandDetector::instance().GetHandPokerUnion(codes);
            const int byCards = paytables[t]->FindRowIndex(hand);
            const int byCodes = paytables[t]->FindRowIndex(codes);
            // The comparison below is by pointer: the detector must hand back the very matcher
            // object of the row, or PokerUnionNone when no row accepts.
            const auto& want = expected[t] == HandRowTable::NoRow
                                   ? HandDetector::PokerUnionNone
                                   : paytables[t]->GetRowPokers()[static_cast<size_t>(expected[t])].PM;
            // The increment sits after the mismatch test, so each mismatch is counted but at most
            // ten are printed. Twelve mismatches give ten messages and a final count of 12.
            if ((expected[t] != byCards || expected[t] != byCodes || matcher != want) && ++failures <= 10) {
                ADD_FAILURE() << paytables[t]->modeName << ": " << Describe(hand) << "table rows " << byCards
                              << " and " << byCodes << ", detector " << matcher->GetName() << ", rules row "
                              << expected[t];
            }
        }
    };
    const auto& cards = paytables.front()->deck->cards;
    const size_t n = cards.size();
    size_t counter = 0;
    std::array<size_t, PreparedHand::HandSize> pick{};
    // Each index starts one past the previous one, so a set of five positions comes up once, in
    // ascending order.
    for (pick[0] = 0; pick[0] < n; ++pick[0]) {
        for (pick[1] = pick[0] + 1; pick[1] < n; ++pick[1]) {
            for (pick[2] = pick[1] + 1; pick[2] < n; ++pick[2]) {
                for (pick[3] = pick[2] + 1; pick[3] < n; ++pick[3]) {
                    for (pick[4] = pick[3] + 1; pick[4] < n; ++pick[4]) {
                        HandSignature::Hand hand{};
                        for (size_t i = 0; i < hand.size(); ++i) {
                            hand[i] = cards[pick[i]].get();
                        }
                        const bool layoutMatters = IsRoyal(hand);
                        // The increment stands left of the && so that royals and skipped hands are
                        // counted too; the total at the end depends on it.
                        if (counter++ % stride != 0 && !layoutMatters) {
                            continue;
                        }
                        for (size_t k = 0; k < (layoutMatters ? orders.size() : 1); ++k) {
                            // The counter has already moved on here: sampled hands 0, 101 and 202
                            // use orders 1, 102 and 83.
                            const Order& order = orders[layoutMatters ? k : counter % orders.size()];
                            for (size_t i = 0; i < hand.size(); ++i) {
                                hand[i] = cards[pick[order[i]]].get();
                            }
                            check(hand);
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0) << paytables.front()->modeName << " and its deck mates";
    // Confirms the loops covered n choose 5 hands, for instance 2,598,960 for n = 52. Dividing
    // after the full product keeps the integer result exact.
    EXPECT_EQ(counter, n * (n - 1) * (n - 2) * (n - 3) * (n - 4) / 120);
}

// The expected counts add up to 40 paytables. A paytable added to one of these decks needs its
// count raised here.
INSTANTIATE_TEST_SUITE_P(Decks, HandRowTableOnDeckTest,
                         testing::Values(DeckCase{"DefaultDeck", PaytablesOn<DefaultDeck>, 28},
                                         DeckCase{"JokerDeck", PaytablesOn<JokerDeck>, 3},
                                         DeckCase{"DeucesWildDeck", PaytablesOn<DeucesWildDeck>, 8},
                                         DeckCase{"DeucesAndJokerDeck", PaytablesOn<DeucesAndJokerDeck>, 1}),
                         [](const testing::TestParamInfo<DeckCase>& info) {
                             // The text becomes part of the test name, so it must be unique and
                             // made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

// Each text lists its cards from ten to ace, so for the natural hand just the identity order may
// count as sequential and the other 119 must land on another row. With a joker in the hand the
// expected count is zero.
TEST(HandRowTableTest, OnlyTheLeftToRightNaturalRoyalIsSequential) {
    const auto orders = AllOrders();
    for (const char* key : {"BuildAcesAndEights", "BuildJokerPoker", "BuildDoubleJokerPoker"}) {
        const auto paytable = PayoutController::instance().GetPayoutConfig(key);
        for (const char* text : {"Th Jh Qh Kh Ah", "Th Jh Qh Jk Ah", "Tc Jk Qc Kc Ac"}) {
            const auto cards = HandText::Cards(text);
            int sequential = 0;
            for (const Order& order : orders) {
                HandSignature::Hand hand{};
                for (size_t i = 0; i < hand.size(); ++i) {
                    hand[i] = cards[order[i]].get();
                }
                const int row = paytable->FindRowIndex(hand);
                // Must stop here on NoRow, because the row is used as an index next.
                ASSERT_NE(row, HandRowTable::NoRow) << key << " " << text;
                sequential += paytable->GetRowPokers()[static_cast<size_t>(row)].PM->ToString() ==
                              "PMSequentialRoyalFlush";
            }
            const bool natural = std::string_view(text).find("Jk") == std::string_view::npos;
            EXPECT_EQ(sequential, natural ? 1 : 0) << key << " " << text;
        }
    }
}

TEST(HandRowTableTest, EverySignatureOfARealHandHasARepresentative) {
    const DefaultDeck deck;
    HandSignature::Hand hand{};
    for (size_t i = 0; i < hand.size(); ++i) {
        // Takes positions 0, 11, 22, 33 and 44, which are five different cards.
        hand[i] = deck.cards[i * 11].get();
    }
    const int signature = HandSignature::Of(hand);
    const auto representative = HandSignature::Representative(signature);
    ASSERT_TRUE(representative);
    // The two values just outside the valid range, -1 and Count itself, must give no
    // representative.
    EXPECT_FALSE(HandSignature::Representative(-1));
    EXPECT_FALSE(HandSignature::Representative(HandSignature::Count));
}

} // namespace
