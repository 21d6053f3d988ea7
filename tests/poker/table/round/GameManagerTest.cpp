/*
 * Tests a table of one or more hands from the deal through the payout to the double-up. The
 * fixture's Table sets up a manager for a paytable key and a hand count; ReserTotalDeck then
 * refills and shuffles the decks, GetCardData draws from them, and CheckPokerUnion rates a hand
 * and books its win. Bets and round winnings are static and outlive a table, so they are set back
 * before each test. Shuffle and double-up odds are checked over many deals, since a single deal
 * cannot show a bias.
 */
#include "poker/table/round/GameManager.h"

#include "RoundFixture.h"
#include "app/data/PlayerGlobalData.h"
#include "engine/random/ChiSquare.h"
#include "engine/store/Prefs.h"
#include "poker/HandText.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace {

class GameManagerTest : public RoundFixture {
protected:
    // GoogleTest builds the fixture anew for each test, so no bet or win carries over. Base 5 with
    // one coin keeps sums small: a pair of jacks pays 5 x 1 = 5.
    GameManagerTest() {
        GameManager::m_BetBase = 5;
        GameManager::m_BetMulti(1);
        GameManager::m_WinDollarRound = 0;
    }
};

TEST_F(GameManagerTest, SetUpMakesOneDeckPerHand) {
    GameManager& table = Table("BuildJacksOrBetter", 5);
    EXPECT_EQ(GameManager::HandCount, 5);
    EXPECT_EQ(table.currUsedPokerLine, 5);
    EXPECT_EQ(table.multiPokers.size(), 5U);
    EXPECT_EQ(table.m_LevleName, "JACKS OR BETTER");
    // The table uses the registered paytable object itself. Two tables on one key thus share their
    // cards, which lets the next test compare decks by pointer.
    EXPECT_EQ(table.StandardPayoutMode, Paytable("BuildJacksOrBetter"));
}

// A fixed deal tops the main hand's deck once; every deck is shuffled as it would be anyway.
TEST_F(GameManagerTest, AFixedDealTopsTheMainDeckOnceAndLeavesTheShuffleAlone) {
    const std::vector<int> fixed{11, 131, 121, 111, 101};
    // Both tables start from the same seed and shuffle the same number of decks, so they draw the
    // same random numbers. The plain table's decks are therefore what the fixed deal would have
    // had without its list.
    Seed(7);
    // A table of its own: the fixture holds one table at a time, and both are dealt again below.
    GameManager plain;
    plain.InitGameManager(Paytable("BuildJacksOrBetter"), 3);
    plain.ReserTotalDeck();
    std::vector<std::vector<GameManager::CardPtr>> expected;
    for (const MultiPoker& hand : plain.multiPokers) {
        expected.push_back(hand.Deck());
    }
    // The five fixed cards are drawn from the main deck further down, so they are taken out of the
    // expectation as well. Erasing keeps the order of the other 47, which is what the comparison
    // is about.
    std::erase_if(expected[0], [&fixed](const GameManager::CardPtr& card) {
        return std::ranges::find(fixed, card->PokerNumber) != fixed.end();
    });

    Seed(7);
    GameManager& table = Table("BuildJacksOrBetter", 3);
    table.nextDealOrder = fixed;
    table.ReserTotalDeck();
    // The list is used up by one deal; if it stayed, the next deal would repeat the same cards.
    EXPECT_TRUE(table.nextDealOrder.empty());
    for (std::size_t i = 0; i < fixed.size(); ++i) {
        // Each call draws the top card and removes it, so the five must come out in list order.
        EXPECT_EQ(table.GetCardData(0, static_cast<int>(i))->PokerNumber, fixed[i]) << i;
    }
    EXPECT_EQ(table.multiPokers[0].Deck(), expected[0]) << "the main deck's other cards keep their order";
    EXPECT_EQ(table.multiPokers[1].Deck(), expected[1]);
    EXPECT_EQ(table.multiPokers[2].Deck(), expected[2]);

    Seed(8);
    plain.ReserTotalDeck();
    // The plain deck is whole and the other one has lost five cards, but a new deal refills both
    // before shuffling, so equal seeds give equal decks again.
    Seed(8);
    table.ReserTotalDeck();
    EXPECT_EQ(table.multiPokers[0].Deck(), plain.multiPokers[0].Deck()) << "the next deal is drawn as always";
}

TEST_F(GameManagerTest, PayColumnsFollowTheRows) {
    GameManager& table = Table("BuildJacksOrBetter", 1);
    const auto& rows = table.CurrentPayoutMode->GetRowPokers();
    ASSERT_EQ(table.m_DesOfMultiBetLine.size(), 5U);
    for (int coins = 1; coins <= 5; ++coins) {
        // Columns are stored from index 0, so the pay for 3 coins stands in column 2.
        const auto& column = table.m_DesOfMultiBetLine[static_cast<std::size_t>(coins - 1)];
        ASSERT_EQ(column.size(), rows.size());
        for (std::size_t row = 0; row < rows.size(); ++row) {
            EXPECT_EQ(column[row], rows[row].PayFor(coins));
            // Up to four coins the pay grows in step with the bet. The fifth column is left out
            // because it need not be five times the first.
            if (coins < 5) {
                EXPECT_EQ(column[row], coins * rows[row].PayFor(1));
            }
        }
    }
    GameManager::m_BetMulti(3);
    EXPECT_EQ(table.GetCurrMultiBet(), table.m_DesOfMultiBetLine[2]);
}

TEST_F(GameManagerTest, ALosingHandIsGameOverAndCountsNothing) {
    GameManager& table = Table("BuildJacksOrBetter", 1);
    // A total other than 0 tells "left alone" apart from "set to zero".
    GameManager::m_WinDollarRound = 70;
    const auto hand = HandText::Cards("2s 5h 9d Jc Kh");
    const GameReawrd result = table.CheckPokerUnion(hand);
    EXPECT_EQ(result.RewardType, "GAME OVER");
    EXPECT_EQ(result.rewardNum, 0);
    EXPECT_TRUE(table.dict_RewardCount.empty());
    EXPECT_EQ(GameManager::m_WinDollarRound, 70);
    // With the second argument false a losing hand keeps the matcher's own display name instead of
    // being turned into GAME OVER.
    EXPECT_EQ(table.CheckPokerUnion(hand, false).RewardType, "NONE");
}

TEST_F(GameManagerTest, HitsAreCountedPerCategory) {
    GameManager& table = Table("BuildJacksOrBetter", 1);
    table.CheckPokerUnion(HandText::Cards("Js Jh 4c 8d Ks"));
    table.CheckPokerUnion(HandText::Cards("Qs Qh 4c 8d 2s"));
    const auto counts = table.GetCurrRewardCount();
    ASSERT_EQ(counts.size(), table.m_DesOfReward.size());
    for (std::size_t row = 0; row < counts.size(); ++row) {
        // The counts line up with m_DesOfReward, one per category, and a category that was not hit
        // reads 0.
        EXPECT_EQ(counts[row], table.m_DesOfReward[row] == "JACKS OR BETTER" ? 2 : 0)
            << table.m_DesOfReward[row];
    }
    // Two pairs of jacks or better at 5 each. The wins add up over the calls, in the round total
    // and in the double-up counter alike.
    EXPECT_EQ(GameManager::m_WinDollarRound, 10);
    EXPECT_EQ(GameManager::m_WinDollarDoubleCounter, 10);
}

TEST_F(GameManagerTest, AHandPaysTheDenominationTimesThePayFor64Bits) {
    GameManager& table = Table("BuildJacksOrBetter", 1);
    GameManager::m_BetMulti(5);
    GameManager::m_BetBase = 25;
    // Five coins pay 4000 on a royal flush, and 25 x 4000 = 100000.
    EXPECT_EQ(table.CheckPokerUnion(HandText::Cards("Th Jh Qh Kh Ah")).rewardNum, 100000);
    // The top denomination's royal passes 2^31 cents, and so does a round of several.
    GameManager::m_BetBase = 500000;
    GameManager::m_WinDollarRound = 0;
    for (int hand = 0; hand < 3; ++hand) {
        EXPECT_EQ(table.CheckPokerUnion(HandText::Cards("Th Jh Qh Kh Ah")).rewardNum, 2'000'000'000);
    }
    // Three wins of 500000 x 4000 = 2,000,000,000 each. Two of them already exceed a signed 32-bit
    // integer, so the running total has to be 64 bits wide.
    EXPECT_EQ(GameManager::m_WinDollarRound, 6'000'000'000);
    EXPECT_EQ(GameManager::totalBet(), 500000LL * 5 * 1);
}

TEST_F(GameManagerTest, HeldCardsReachOnlyTheDisplayHands) {
    const auto card = HandText::CardOf("Ks");
    // Hand index -1 addresses the display hands, those from index 1 up. A table with one hand has
    // none, so the call must store nothing, not even in hand 0.
    Table("BuildJacksOrBetter", 1).SetPokerData(-1, 2, card);
    EXPECT_EQ(manager->GetFromMainCard(0, 2), nullptr);
    GameManager& table = Table("BuildJacksOrBetter", 3);
    table.SetPokerData(-1, 2, card);
    EXPECT_EQ(table.GetFromMainCard(0, 2), nullptr);
    EXPECT_EQ(table.GetFromMainCard(1, 2), card);
    EXPECT_EQ(table.GetFromMainCard(2, 2), card);
    table.DeletPokerData(-1, 2);
    EXPECT_EQ(table.GetFromMainCard(2, 2), nullptr);
}

// Every stored index that picks a stake or a setting: a damaged value reads as the default,
// never an end of its range (the top stake), is logged once and is stored again.
TEST_F(GameManagerTest, CorruptStoredIndexesReadAsTheirDefaultNotTheTopStake) {
    // Gives the test a preference store of its own; the two static hooks below connect the manager
    // to it.
    ScopedPrefsStore prefs;
    GameManager::settingReader = [](std::string_view key, int fallback) {
        return engine::Prefs::GetInt(key, fallback);
    };
    GameManager::settingWriter = [](std::string_view key, int value) { engine::Prefs::SetInt(key, value); };
    GameManager& table = Table("BuildJacksOrBetter", 1);
    // The cases refer to these functions by reference, so they are named objects that live as long
    // as the list. Each one reads a single stored index the way the game does.
    const std::function<int()> denomination = [&table] { return table.GetDefaultBetStart(7); };
    const std::function<int()> coins = [] { return GameManager::m_BetMulti(); };
    const std::function<int()> speed = [] { return GameManager::LastSpeedIndex(); };
    const std::function<int()> hands = [] { return PlayerGlobalData::UsedHandCountIndex(); };
    const struct {
        const char* key;
        int stored;
        const std::function<int()>& read;
        int fallback;
    } cases[] = {
        {"JACKS OR BETTERbetIndexKey", 99, denomination, 1},
        {"JACKS OR BETTERbetIndexKey", 16, denomination, 1},
        {"JACKS OR BETTERbetIndexKey", -4, denomination, 1},
        {"totalBetMultiKey", 99, coins, 1},
        {"totalBetMultiKey", 0, coins, 1},
        {"LastSpeedValueKey", 77, speed, 4},
        {"LastSpeedValueKey", 0, speed, 4},
        {"LastHandCountKey", 99, hands, 2},
        {"LastHandCountKey", 6, hands, 2},
        {"LastHandCountKey", -1, hands, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        // Written before the log capture starts, so only messages from the reads are counted.
        engine::Prefs::SetInt(c.key, c.stored);
        engine::testing::LogCapture log;
        EXPECT_EQ(c.read(), c.fallback);
        // The first read logs and repairs the value; this second one finds the repaired value and
        // must stay silent, which the line count below confirms.
        EXPECT_EQ(c.read(), c.fallback);
        // The -1000 is none of the defaults, so a key that was not written back cannot pass.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -1000), c.fallback) << "stored again as the default";
        const std::string text = log.Text();
        EXPECT_NE(text.find(c.key == std::string("LastHandCountKey") ? "hand-count index" : c.key),
                  std::string::npos)
            << text;
        EXPECT_EQ(std::ranges::count(text, '\n'), 1) << "logged once: " << text;
    }
    // With nothing stored, the same defaults must come back as for a damaged value.
    engine::Prefs::DeleteAll();
    EXPECT_EQ(table.GetDefaultBetStart(0), table.GetDefaultBetStart(12)) << "the argument is unused";
    EXPECT_EQ(table.GetDefaultBetStart(0), 1);
    EXPECT_EQ(GameManager::LastSpeedIndex(), 4);
    // The hooks are static; left in place, they would make later tests read and write preferences
    // too.
    GameManager::settingReader = nullptr;
    GameManager::settingWriter = nullptr;
}

TEST_F(GameManagerTest, WildListComesFromTheDeck) {
    EXPECT_TRUE(Table("BuildJacksOrBetter", 1).GetWildJokerInfo().empty());
    EXPECT_EQ(Table("BuildDeucesWild", 1).GetWildJokerInfo().size(), 4U);
    // A single wild card, number 152, is the Joker of this deck.
    EXPECT_EQ(Table("BuildJokerPoker", 1).GetWildJokerInfo(), std::vector<int>{152});
}

TEST_F(GameManagerTest, DoubleUpDealsFiveValuesWithTheDealerInside) {
    GameManager& table = Table("BuildDeucesWild", 1);
    for (int deal = 0; deal < 2000; ++deal) {
        // Card 0 is the dealer's and cards 1 to 4 are the picks.
        const auto hand = table.GetDoublePoker();
        std::set<Card::Value> values;
        int below = 0;
        for (std::size_t i = 0; i < hand.size(); ++i) {
            ASSERT_NE(hand[i], nullptr);
            EXPECT_FALSE(hand[i]->IsWild()) << "the standard deck is dealt";
            values.insert(hand[i]->value);
            // Counts the picks that the dealer would beat.
            below += i > 0 && hand[i]->value < hand[0]->value ? 1 : 0;
        }
        // Five different values rule out a tie between the dealer and any pick.
        EXPECT_EQ(values.size(), 5U);
        // With one to three picks below it, the dealer's card is neither the lowest nor the
        // highest, so each deal holds both a winning and a losing pick.
        EXPECT_GE(below, 1);
        EXPECT_LE(below, 3);
    }
}

// Each of the four picks wins 0.2 x 3/4 + 0.3 x 1/4 + 0.5 x 2/4 = 47.5 %, within a 99 % bound.
TEST_F(GameManagerTest, EveryDoubleUpPickWinsFortySevenAndAHalfPercent) {
    GameManager& table = Table("BuildJacksOrBetter", 1);
    constexpr int deals = 200000;
    std::array<int, 5> wins{};
    for (int deal = 0; deal < deals; ++deal) {
        const auto hand = table.GetDoublePoker();
        for (std::size_t pick = 1; pick < 5; ++pick) {
            wins[pick] += GameManager::CheckDoubleResult(*hand[0], *hand[pick]) ? 1 : 0;
        }
    }
    const double p = 0.475;
    // 2.5758 standard deviations enclose 99 % of a normal distribution. Here that is 2.5758 x
    // sqrt(0.475 x 0.525 / 200000), about 0.0029, so a pick's share has to fall between roughly
    // 0.472 and 0.478.
    const double bound = 2.5758 * std::sqrt(p * (1 - p) / deals);
    for (std::size_t pick = 1; pick < 5; ++pick) {
        EXPECT_NEAR(static_cast<double>(wins[pick]) / deals, p, bound) << "pick " << pick;
    }
}

TEST_F(GameManagerTest, TheFirstDealtCardIsUniformOverTheDeck) {
    for (const std::string_view key : {"BuildJacksOrBetter", "BuildJokerPoker"}) {
        GameManager& table = Table(key, 1);
        const auto& deck = table.CurrentPayoutMode->deck->cards;
        std::map<int, std::int64_t> seen;
        // An average of 400 draws per card, which makes 20800 deals for 52 cards.
        const int deals = static_cast<int>(deck.size()) * 400;
        for (int deal = 0; deal < deals; ++deal) {
            // Drawing removes the card, so each round needs a full, newly shuffled deck.
            table.ReserTotalDeck();
            ++seen[table.GetCardData(0, 0)->PokerNumber];
        }
        // A card that was never drawn has no entry in the map, and the statistic below would not
        // notice the gap. Equal sizes rule that out first.
        ASSERT_EQ(seen.size(), deck.size()) << key;
        std::vector<std::int64_t> counts;
        for (const auto& entry : seen) {
            counts.push_back(entry.second);
        }
        // Degrees of freedom are one fewer than the cards, 51 for a deck of 52, because the counts
        // must add up to the number of deals.
        EXPECT_LT(engine::testing::ChiSquare(counts),
                  engine::testing::ChiSquareCritical99(static_cast<int>(counts.size()) - 1))
            << key;
    }
}

} // namespace
