/*
 * Pins the pay amounts of the paytables for bets of one to five coins and the make-up of the whole
 * catalogue. A paytable starts with some pay columns unwritten and InitPayoutConfig fills them, so
 * tests that read pays from the registry go through a helper that runs the fill first. Those
 * paytables are shared objects and stay filled for later tests. The test that needs an unfilled
 * one therefore builds its own.
 */
#include "poker/rules/PayoutController.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMNone.h"
#include "poker/rules/matchers/PMRoyalFlush.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/paytables/PaytableVariant.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace {

using Pays = std::array<int, 5>;

// Reads the row's pay for bets 1 to 5 into slots 0 to 4, so a whole row can be compared in one
// expectation.
Pays PaysOf(const PayoutConfig& paytable, const PokerUnion& matcher) {
    Pays pays{};
    for (int bet = 1; bet <= 5; ++bet) {
        pays[static_cast<size_t>(bet - 1)] = paytable.GetAmountFromPM(matcher, bet);
    }
    return pays;
}

// The key must be a registered one, since the result is used without a null test. Filling a
// paytable again leaves its pays unchanged, so tests may call this for the same key in any order.
std::shared_ptr<PayoutConfig> Filled(std::string_view key) {
    auto paytable = PayoutController::instance().GetPayoutConfig(key);
    paytable->InitPayoutConfig();
    return paytable;
}

TEST(PayoutConfigTest, ColumnFillSuppliesTheUnwrittenColumnsOnce) {
    BuildJacksOrBetter paytable;
    const PMStraightFlush straightFlush;
    // Before the fill just the one-coin column answers; the others read as 0.
    EXPECT_EQ(PaysOf(paytable, straightFlush), (Pays{50, 0, 0, 0, 0}));
    paytable.InitPayoutConfig();
    EXPECT_EQ(PaysOf(paytable, straightFlush), (Pays{50, 100, 150, 200, 250}));
    // The second fill must change nothing, because the shared paytables can be filled more than
    // once.
    paytable.InitPayoutConfig();
    EXPECT_EQ(PaysOf(paytable, straightFlush), (Pays{50, 100, 150, 200, 250}));
    // Bets outside 1 to 5 pay 0 even after the fill; 0 and 6 are the nearest values on either
    // side.
    EXPECT_EQ(paytable.GetAmountFromPM(PMRoyalFlush(), 0), 0);
    EXPECT_EQ(paytable.GetAmountFromPM(PMRoyalFlush(), 6), 0);
}

TEST(PayoutConfigTest, PaysForOneToFiveCoinsAfterTheFill) {
    struct Case {
        const char* paytable;
        const char* row;
        Pays pays;
    };
    // In many rows the fifth pay is five times the first, as with 9 and 45. Top prizes can jump
    // instead: 250 coins for one becomes 4000 for five, where the plain multiple would be 1250.
    // For a first pay of 800 both ways give 4000.
    const Case cases[] = {
        {"BuildJacksOrBetter", "PMRoyalFlush", {250, 500, 750, 1000, 4000}},
        {"BuildJacksOrBetter", "PMFullHouse", {9, 18, 27, 36, 45}},
        {"BuildTripleDoubleBonusPoker", "PMRoyalFlush", {400, 800, 1200, 1600, 4000}},
        {"BuildTripleDoubleBonusPoker", "PM4AcesWithAny234", {400, 800, 1200, 1600, 4000}},
        {"BuildLooseDeuces", "PMNaturalRoyalFlush", {300, 600, 900, 1200, 4000}},
        {"BuildLooseDeuces", "PM4Deuces", {500, 1000, 1500, 2000, 2500}},
        {"BuildAllAmerican", "PMRoyalFlush", {800, 1600, 2400, 3200, 4000}},
        {"BuildAllAmerican", "PMStraight", {8, 16, 24, 32, 40}},
        {"Build2WaysRoyal", "PMHiRoyalFlush", {250, 500, 750, 1000, 4000}},
        {"Build2WaysRoyal", "PMLoRoyalFlush", {250, 500, 750, 1000, 4000}},
        {"BuildAcesAndEights", "PMSequentialRoyalFlush", {250, 500, 750, 1000, 50000}},
        {"BuildJokerPoker", "PMSequentialRoyalFlush", {500, 1000, 1500, 2000, 20000}},
        {"BuildDeucesAndJokerPoker", "PM4DeucesWithJoker", {500, 1000, 1500, 2000, 10000}},
        {"BuildRoyalAcesBonusPoker", "PM4Aces", {250, 500, 750, 1000, 4000}},
        {"BuildJokerPokerAcesOrBetter", "PMRoyalFlushWithJoker", {100, 200, 300, 400, 500}},
    };
    for (const Case& test : cases) {
        const auto paytable = Filled(test.paytable);
        const auto& rows = paytable->GetRowPokers();
        // Finds the row by class name, so the case does not depend on the row's position in the
        // paytable.
        const auto row =
            std::ranges::find_if(rows, [&test](const auto& r) { return r.PM->ToString() == test.row; });
        // Must stop the test on a missing name, because the iterator is dereferenced next.
        ASSERT_NE(row, rows.end()) << test.paytable << " " << test.row;
        EXPECT_EQ(PaysOf(*paytable, *row->PM), test.pays) << test.paytable << " " << test.row;
    }
}

// The five-coin pays that are not five times the one-coin pay, and only those.
TEST(PayoutConfigTest, OnlyTheTopPrizesBreakTheFiveCoinRule) {
    // Rows with these names pay 4000 for five coins in whichever paytable they appear.
    const std::set<std::string> royalRows{"PMRoyalFlush", "PMNaturalRoyalFlush", "PMHiRoyalFlush",
                                          "PMLoRoyalFlush"};
    // Exceptions tied to one paytable and one row. The same matcher elsewhere keeps the general
    // rule, so the key needs both names.
    const std::map<std::pair<std::string, std::string>, int> special{
        {{"BuildAcesAndEights", "PMSequentialRoyalFlush"}, 50000},
        {{"BuildJokerPoker", "PMSequentialRoyalFlush"}, 20000},
        {{"BuildDoubleJokerPoker", "PMSequentialRoyalFlush"}, 20000},
        {{"BuildDeucesAndJokerPoker", "PM4DeucesWithJoker"}, 10000},
        {{"BuildRoyalAcesBonusPoker", "PM4Aces"}, 4000},
        {{"BuildTripleDoubleBonusPoker", "PM4AcesWithAny234"}, 4000},
    };
    for (const std::string& key : PayoutController::instance().GetKeys()) {
        const auto paytable = Filled(key);
        for (const PayoutConfigRow& row : paytable->GetRowPokers()) {
            const std::string name(row.PM->ToString());
            SCOPED_TRACE(key + " " + name);
            // Without this, a row of zeros would satisfy the multiples checked below.
            EXPECT_GT(row.payColumn1, 0);
            EXPECT_EQ(row.payColumn2, 2 * row.payColumn1);
            EXPECT_EQ(row.payColumn3, 3 * row.payColumn1);
            EXPECT_EQ(row.payColumn4, 4 * row.payColumn1);
            const auto found = special.find({key, name});
            // The exact pair is tried first, then the royal names, then five times the first
            // column. PM4Aces in BuildRoyalAcesBonusPoker thus expects 4000 and not 5 * 250 =
            // 1250.
            const int five = found != special.end()     ? found->second
                             : royalRows.contains(name) ? 4000
                                                        : 5 * row.payColumn1;
            EXPECT_EQ(row.payColumn5, five);
        }
    }
}

// Asks at each bet size, since the five-coin column does not follow the same multiple as the
// others. A losing hand must not count as the highest pay either.
TEST(PayoutConfigTest, HighestPayIsTheRoyalForEveryBet) {
    const auto paytable = Filled("BuildJacksOrBetter");
    for (int bet = 1; bet <= 5; ++bet) {
        EXPECT_TRUE(paytable->IsHighestAmountForBet(PMRoyalFlush(), bet)) << bet;
        EXPECT_FALSE(paytable->IsHighestAmountForBet(PMFullHouse(), bet)) << bet;
        EXPECT_FALSE(paytable->IsHighestAmountForBet(PMNone(), bet)) << bet;
    }
}

TEST(PayoutConfigTest, TopPrizeInCentsNeedsSixtyFourBits) {
    const auto paytable = Filled("BuildAcesAndEights");
    // Relies on the sequential royal being the first row of this paytable. The reference stays
    // valid while paytable is held.
    const auto& sequential = *paytable->GetRowPokers().front().PM;
    // The pay of 50,000 coins times 500,000 cents per coin is 25,000,000,000, well past the 32-bit
    // limit of 2,147,483,647.
    EXPECT_EQ(paytable->GetCentsFromPM(sequential, 5, 500000), 25'000'000'000);
    EXPECT_EQ(paytable->GetCentsFromPM(sequential, 1, 1), 250);
    EXPECT_EQ(paytable->GetCentsFromPM(PMNone(), 5, 500000), 0);
    // A negative coin value gives 0, not a negative prize.
    EXPECT_EQ(paytable->GetCentsFromPM(sequential, 5, -1), 0);
    // 50,000 times the largest int64_t cannot be represented, and the expected answer is 0, not a
    // wrapped number.
    EXPECT_EQ(paytable->GetCentsFromPM(sequential, 5, std::numeric_limits<int64_t>::max()), 0);
}

TEST(PayoutConfigTest, CatalogueShapes) {
    std::map<std::string, int> deckUse;
    std::set<std::string> matcherClasses;
    std::map<std::string, std::string> lastRows;
    for (const std::string& key : PayoutController::instance().GetKeys()) {
        const auto paytable = PayoutController::instance().GetPayoutConfig(key);
        const Deck& deck = *paytable->deck;
        // The deck is classified by the cards it holds, not by its class.
        const bool jokers =
            std::ranges::any_of(deck.cards, [](const auto& c) { return c->value == Card::Value::Joker; });
        const bool deuces =
            std::ranges::any_of(deck.cards, [](const auto& c) { return c->value == Card::Value::WildTwo; });
        // The label is empty for a deck with neither kind of wild card and "jokerdeuces" for one
        // with both.
        ++deckUse[std::string(jokers ? "joker" : "") + (deuces ? "deuces" : "")];
        std::set<std::string> inThisTable;
        for (const auto& row : paytable->GetRowPokers()) {
            // insert() reports false for a name already present. Where the first accepting row
            // wins, a second row with the same matcher could not be reached.
            EXPECT_TRUE(inThisTable.insert(std::string(row.PM->ToString())).second)
                << key << " repeats a matcher";
            matcherClasses.insert(std::string(row.PM->ToString()));
        }
        lastRows[key] = std::string(paytable->GetRowPokers().back().PM->ToString());
    }
    // The four counts add up to the 40 registered paytables. A label that was not met reads as 0
    // through operator[], so it shows up as a plain mismatch.
    EXPECT_EQ(deckUse[""], 28);
    EXPECT_EQ(deckUse["deuces"], 8);
    EXPECT_EQ(deckUse["joker"], 3);
    EXPECT_EQ(deckUse["jokerdeuces"], 1);
    EXPECT_EQ(matcherClasses.size(), 51U);
    // The last row is the final one tried, so these lines fix the lowest hand that each of these
    // paytables still pays.
    EXPECT_EQ(lastRows["BuildTensOrBetter"], "PMTensOrBetter");
    EXPECT_EQ(lastRows["BuildJokerPoker"], "PMKingsOrBetter");
    EXPECT_EQ(lastRows["BuildTripleBonusPoker"], "PMKingsOrBetter");
    EXPECT_EQ(lastRows["BuildRoyalAcesBonusPoker"], "PMPairOfAces");
    EXPECT_EQ(lastRows["BuildJokerPokerAcesOrBetter"], "PMPairOfAces");
    EXPECT_EQ(lastRows["BuildDoubleJokerPoker"], "PMTwoPair");
    EXPECT_EQ(lastRows["BuildDeucesAndJokerPoker"], "PM3OfAKind");
    EXPECT_EQ(lastRows["BuildBlackJackBonusPoker"], "PMJacksOrBetter");
}

} // namespace
