/*
 * Plays one full draw-poker round through the table's buttons and checks money, cards and labels
 * at each stage. The stored choices and the balance are set before the room opens, and the seed
 * for a losing deal is picked right before the deal press, since a random draw in between would
 * change the cards. The dealt hand is then the reference for the held positions, and the pay
 * recomputed from the final hands is compared with the balance, the win label and the buttons
 * offered.
 */
#include "TableSession.h"

#include "app/format/TextFormat.h"
#include "poker/table/MultiRulesInfoUI.h"
#include "poker/table/RuleItem.h"
#include "poker/table/round/TableAccount.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

class TableRound : public TableSession, public ::testing::WithParamInterface<int> {};

// Deal, hold two cards, draw and pay, on 1, 5 and 50 hands: the stake, the held cards mirrored
// on every display row and never drawn there, and the pay of every hand.
TEST_P(TableRound, DealHoldDrawAndPay) {
    const int handIndex = GetParam();
    hands = PlayerGlobalData::HandCount[static_cast<std::size_t>(handIndex)];
    Settings(handIndex, 5, 2, 2); // fastest speed, 2 coins of 25 cents
    PlayerGlobalData::PlayerDollarCount(500000);
    OpenRoom(1);
    ASSERT_EQ(GameManager::HandCount, hands);
    EXPECT_EQ(Text("Header/WinFrame/Win"), "WIN: $0.00");
    EXPECT_FALSE(player().Find(Path("Header/VIPHead"))->ActiveSelf());
    EXPECT_EQ(Text("Bottom/Denomination/Text"), "$0.25");
    EXPECT_EQ(Text("Bottom/Bet1/Text"), "BET 2");
    // In cents: 50 for one hand, 250 for five, 2500 for fifty. The credits label shows the balance
    // in whole stakes, so 500000 cents count as 10000, 2000 or 200 credits.
    const std::int64_t stake = 25 * 2 * hands;
    EXPECT_EQ(Text("Bottom/Credits/Value"), TextFormat::GetMonoyString(500000 / stake, ',', 3));

    const auto dealt = SeedDeal(Losing());
    Click("Bottom/DealDraw");
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), 500000 - stake);
    EXPECT_EQ(Text("Bottom/Cash/Value"), TextFormat::Get_USDShow(500000 - stake, 100));
    EXPECT_EQ(Text("Bottom/DealDraw/Text"), "DRAW");
    player().Wait(0.5);
    for (int position = 0; position < 5; ++position) {
        ASSERT_TRUE(
            SameCard(MainRow().Item(position)->card_Poker, dealt[static_cast<std::size_t>(position)]));
        EXPECT_TRUE(MainRow().Item(position)->IsFaceUp());
        EXPECT_FALSE(MainRow().Item(position)->selected()) << "a losing deal holds nothing";
    }

    // Positions count from 0: these clicks hold the second and fourth cards and leave 0, 2 and 4
    // to be drawn.
    Click("PokerLists/PokerLists " + std::to_string(hands) + " Mode/PokerList Mode/Poker1");
    Click("PokerLists/PokerLists " + std::to_string(hands) + " Mode/PokerList Mode/Poker3");
    EXPECT_TRUE(MainRow().Item(1)->selected());
    EXPECT_TRUE(player().Find(MainCard(1) + "/HeldMark")->ActiveSelf());
    for (const auto& row : Rows().PokerList_Show) {
        EXPECT_TRUE(SameCard(row->Item(1)->card_Poker, dealt[1]));
        EXPECT_TRUE(row->Item(1)->IsFaceUp());
        EXPECT_FALSE(row->Item(0)->IsFaceUp());
    }

    // The stake already left the balance at the deal, so what the draw adds to this figure is pay
    // alone.
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    const int rounds = PlayerGlobalData::PlayerNowPlayThisGameTimes();
    Click("Bottom/DealDraw");
    EXPECT_EQ(PlayerGlobalData::PlayerNowPlayThisGameTimes(), rounds + 1) << "counted at the draw press";
    SecondsUntilLabel("DEAL");
    // The wait gives up after 20 seconds without failing, so this assertion keeps the checks below
    // from reading an unfinished round.
    ASSERT_EQ(Text("Bottom/DealDraw/Text"), "DEAL");

    std::int64_t paid = 0;
    std::map<std::string, int> categories;
    for (PokerListCtrl* row : Rows().GetTotalPokerLineCtrl()) {
        const auto cards = row->GetPokerNumbers();
        EXPECT_TRUE(SameCard(cards[1], dealt[1]));
        EXPECT_TRUE(SameCard(cards[3], dealt[3]));
        for (const int drawn : {0, 2, 4}) {
            EXPECT_FALSE(SameCard(cards[static_cast<std::size_t>(drawn)], dealt[1]));
            EXPECT_FALSE(SameCard(cards[static_cast<std::size_t>(drawn)], dealt[3]));
            EXPECT_TRUE(row->Item(drawn)->IsFaceUp());
        }
        const std::set<std::string> names = [&] {
            std::set<std::string> seen;
            for (const auto& card : cards) {
                seen.insert(card->GetName());
            }
            return seen;
        }();
        EXPECT_EQ(names.size(), 5U) << "a hand never shows one card twice";
        paid += PayOf(cards, 2, 25);
        ++categories[CategoryOf(cards)];
    }
    // The paytable panel counts the hands of each category.
    const auto& bars = MultiRulesInfoUI::instance->ruleItems;
    // Bars and reward names are matched by index, hence the size check first. Looking up a
    // category that no hand reached inserts a zero, so its bar must read 0.
    const auto& names = Panel().Round().m_DesOfReward;
    ASSERT_EQ(bars.size(), names.size());
    for (std::size_t bar = 0; bar < bars.size(); ++bar) {
        EXPECT_EQ(bars[bar]->getCount_Text->text, std::to_string(categories[names[bar]])) << names[bar];
    }
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + paid);
    EXPECT_EQ(GameManager::m_WinDollarRound, paid);
    EXPECT_EQ(Text("Header/WinFrame/Win"), "WIN: " + TextFormat::Get_USDShow(paid, 100));
    EXPECT_EQ(player().Find(Path("Bottom/Double"))->ActiveSelf(), paid > 0);
    EXPECT_EQ(player().Find(Path("Bottom/AddCoins"))->ActiveSelf(), paid == 0);
}

// The parameters are indexes into HandCount, not numbers of hands; the test name shows the number,
// so index 5 runs as 50Hands.
INSTANTIATE_TEST_SUITE_P(Hands, TableRound, ::testing::Values(0, 2, 5), [](const auto& info) {
    return std::to_string(PlayerGlobalData::HandCount[info.param]) + "Hands";
});

} // namespace
