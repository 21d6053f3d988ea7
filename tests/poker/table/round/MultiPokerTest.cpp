/*
 * Tests the deck of a single hand and the shuffle behind it. DealCard fills the deck,
 * FilerOrderDeck can put chosen cards on top, and GetCard draws and removes the top card. SetCard
 * parks a card held by the main hand in a display hand, which then must not draw it. The later
 * tests follow the same rules through a whole table.
 */
#include "poker/table/round/MultiPoker.h"

#include "RoundFixture.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <set>

namespace {

using MultiPokerTest = RoundFixture;

bool Holds(const std::vector<MultiPoker::CardPtr>& deck, int pokerNumber) {
    return std::ranges::any_of(deck, [pokerNumber](const auto& c) { return c->PokerNumber == pokerNumber; });
}

TEST_F(MultiPokerTest, ShuffleKeepsEveryCardAndLeavesShortListsAlone) {
    std::vector<MultiPoker::CardPtr> none;
    GameManager::ShuffleDeck(none);
    EXPECT_TRUE(none.empty());
    auto deck = Paytable("BuildJacksOrBetter")->deck->cards;
    std::vector<MultiPoker::CardPtr> one{deck.front()};
    GameManager::ShuffleDeck(one);
    EXPECT_EQ(one.front(), deck.front());
    auto shuffled = deck;
    GameManager::ShuffleDeck(shuffled);
    // As the deck's cards are distinct pointers, equal sets at an unchanged length mean that no
    // card was lost or doubled.
    EXPECT_EQ(std::set(shuffled.begin(), shuffled.end()), std::set(deck.begin(), deck.end()));
}

// An unbiased shuffle leaves a card in its place about once per deck; the text's old shuffle
// never did, which skewed the double-up.
TEST_F(MultiPokerTest, ShuffleCanLeaveACardInItsPlace) {
    const auto deck = Paytable("BuildJacksOrBetter")->deck->cards;
    int fixedPoints = 0;
    for (int round = 0; round < 200; ++round) {
        auto shuffled = deck;
        GameManager::ShuffleDeck(shuffled);
        for (std::size_t i = 0; i < deck.size(); ++i) {
            fixedPoints += shuffled[i] == deck[i] ? 1 : 0;
        }
    }
    // A fair shuffle leaves one card in place on average, so 200 rounds give about 200 with a
    // standard deviation near 14. The limits are some seven deviations away and do not fail by
    // chance.
    EXPECT_GT(fixedPoints, 100);
    EXPECT_LT(fixedPoints, 300);
    std::set<int> orders;
    // A fair shuffle would show only one order in all 100 rounds with a chance of 2 in 2^100.
    for (int round = 0; round < 100; ++round) {
        std::vector<MultiPoker::CardPtr> two{deck[0], deck[1]};
        GameManager::ShuffleDeck(two);
        orders.insert(two[0] == deck[0] ? 0 : 1);
    }
    EXPECT_EQ(orders.size(), 2U) << "two cards come out in both orders";
}

TEST_F(MultiPokerTest, ForcedOrderPutsTheListedCardsOnTop) {
    MultiPoker hand(Paytable("BuildJacksOrBetter"));
    hand.DealCard();
    hand.FilerOrderDeck({11, 63, 12, 71, 133});
    for (const int expected : {11, 63, 12, 71, 133}) {
        // The slot stays 0 throughout, since the next card comes from the top of the deck whatever
        // the slot.
        EXPECT_EQ(hand.GetCard(0)->PokerNumber, expected);
    }
    EXPECT_EQ(hand.Deck().size(), 47U);
}

TEST_F(MultiPokerTest, ForcedOrderSkipsANumberTheDeckLacks) {
    engine::testing::LogCapture log;
    MultiPoker hand(Paytable("BuildJacksOrBetter"));
    hand.DealCard();
    // 152 is not in this deck. It is skipped and logged without leaving a gap, so 12 follows 11,
    // and only two of the 52 cards are gone afterwards.
    hand.FilerOrderDeck({11, 152, 12});
    EXPECT_EQ(hand.GetCard(0)->PokerNumber, 11);
    EXPECT_EQ(hand.GetCard(0)->PokerNumber, 12);
    EXPECT_EQ(hand.Deck().size(), 50U);
    EXPECT_NE(log.Text().find("152"), std::string::npos);
}

TEST_F(MultiPokerTest, ADisplayHandNeverDrawsTheMainHandsHeldCard) {
    const auto payout = Paytable("BuildJacksOrBetter");
    const auto kingOfSpades =
        *std::ranges::find_if(payout->deck->cards, [](const auto& c) { return c->PokerNumber == 132; });
    // One deal could miss the King by luck, so the check is repeated over fresh shuffles.
    for (int round = 0; round < 50; ++round) {
        MultiPoker hand(payout);
        hand.DealCard();
        // Slot 1 holds the King before any draw. The first draw, although made for slot 0, has to
        // take the King out of the deck and clear the slot.
        hand.SetCard(1, kingOfSpades);
        for (int drawn = 0; drawn < 4; ++drawn) {
            EXPECT_NE(hand.GetCard(drawn)->PokerNumber, 132);
            EXPECT_EQ(hand.GetMainHoldCard(1), nullptr) << "the slot empties at the first draw";
        }
        EXPECT_FALSE(Holds(hand.Deck(), 132));
    }
}

TEST_F(MultiPokerTest, AMainHandNeverDrawsACardItWasDealt) {
    GameManager& table = Table("BuildJacksOrBetter", 2);
    table.ReserTotalDeck();
    std::set<int> dealt;
    for (int slot = 0; slot < 5; ++slot) {
        dealt.insert(table.GetCardData(0, slot)->PokerNumber);
    }
    // The second five come from the 47 cards left, as replacements do after a discard.
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_FALSE(dealt.contains(table.GetCardData(0, slot)->PokerNumber));
    }
    // The display hand's deck is whole, so it may draw what the main hand threw away.
    EXPECT_EQ(table.multiPokers[1].Deck().size(), 52U);
}

TEST_F(MultiPokerTest, WithAllFiveHeldTheBuffersKeepTheCardsUntilTheNextDeal) {
    GameManager& table = Table("BuildJacksOrBetter", 3);
    table.ReserTotalDeck();
    // Hand index -1 stores each held card in the display hands 1 and 2. Nothing is drawn
    // afterwards, so nothing empties the slots.
    for (int slot = 0; slot < 5; ++slot) {
        table.SetPokerData(-1, slot, table.GetCardData(0, slot));
    }
    for (int line = 1; line < 3; ++line) {
        for (int slot = 0; slot < 5; ++slot) {
            EXPECT_NE(table.GetFromMainCard(line, slot), nullptr);
        }
    }
    // A new deal must clear the buffers, or cards held in the last round would be kept out of the
    // new decks.
    table.ReserTotalDeck();
    EXPECT_EQ(table.GetFromMainCard(1, 0), nullptr);
}

} // namespace
