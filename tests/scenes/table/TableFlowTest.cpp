/*
 * Plays video poker rounds on the real table through simulated taps and frames, then checks what
 * the screen, the stored settings, the balance and the recorded sounds say. A typical test stores
 * settings and a balance first, opens a room, fixes the cards if the outcome matters, then deals,
 * draws and waits for the button to read DEAL again. Settings come before opening because the
 * table takes its hand count, speed and stake from them. Balances are in cents, and the stake
 * leaves at the deal while the win arrives at the payout. The double-up tests build on a round
 * already won.
 */
#include "TableSession.h"

#include "app/format/TextFormat.h"
#include "app/screens/GameTypeMannager.h"
#include "app/sound/SoundManager.h"
#include "app/widgets/AnimButton.h"
#include "engine/os/OsServices.h"
#include "engine/store/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "monetisation/AdsSuperManager.h"
#include "monetisation/shop/BuyCoinAndDiamonShopUICtrl.h"
#include "poker/HandText.h"
#include "poker/table/MultiButtomUI.h"
#include "poker/table/MultiHeadRewardShow.h"
#include "poker/table/MultiRulesInfoUI.h"
#include "poker/table/RewardTipItem.h"
#include "poker/table/RuleItem.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <map>

namespace {

using TableFlow = TableSession;

// Counts entries equal to the whole string, not those containing it. The result is an int so that
// it compares with plain literals without mixing signedness.
int CountOf(const std::vector<std::string>& entries, const std::string& entry) {
    return static_cast<int>(std::ranges::count(entries, entry));
}

// The seconds from the draw press to the payout: 0.3 s, one interval per card turned, 0.2 s.
TEST_F(TableFlow, PayoutComesAfterTheRevealAtSpeedsFourAndFive) {
    // Both expected times follow from the interval. Speed 4 turns a card every 0.1 s, so the deal
    // ends at 5 x 0.1 + 0.2 = 0.7; with 2 held, 5 hands draw 15 cards and pay at 0.3 + 1.5 + 0.2 =
    // 2.0. At speed 5 the interval is 0.05 s, so 50 hands with nothing held pay at 0.3 + 250 x
    // 0.05 + 0.2 = 13.0.
    struct Case {
        int handIndex;
        int speed;
        int held;
        double dealEnd;
        double payout;
    };
    for (const Case test : {Case{2, 4, 2, 0.7, 2.0}, Case{5, 5, 0, 0.45, 13.0}}) {
        // The stored setting is an index while layouts are named by count, so index 2 becomes 5
        // for the paths used below.
        hands = PlayerGlobalData::HandCount[static_cast<std::size_t>(test.handIndex)];
        Settings(test.handIndex, test.speed);
        PlayerGlobalData::PlayerDollarCount(100000);
        OpenRoom(1);
        // A losing deal brings no automatic holds, so the cards tapped below are the only ones
        // held and the number of cards drawn is known.
        SeedDeal(Losing());
        EXPECT_TRUE(player().Click(Path("Bottom/DealDraw")).ok);
        // The press lands on the second frame of the click.
        const double dealt = SecondsUntilLabel("DRAW") + engine::SceneDriver::frameTime;
        // The label changes to DRAW before the cards can be held, so the end of the deal is the
        // label time plus this further wait. The 5 s bound makes a stuck deal fail the check below
        // instead of looping forever.
        double waited = 0;
        while (!MainRow().Item(0)->CanSelect() && waited < 5) {
            player().Frames(1);
            waited += engine::SceneDriver::frameTime;
        }
        EXPECT_NEAR(dealt + waited, test.dealEnd, 2.5 * engine::SceneDriver::frameTime) << hands << " hands";
        // Each tap holds one card in the main row, and every hand then draws only the remaining 5
        // - held positions.
        for (int position = 0; position < test.held; ++position) {
            Click("PokerLists/PokerLists " + std::to_string(hands) + " Mode/PokerList Mode/Poker" +
                  std::to_string(position));
        }
        EXPECT_TRUE(player().Click(Path("Bottom/DealDraw")).ok);
        const double paid = SecondsUntilLabel("DEAL") + engine::SceneDriver::frameTime;
        EXPECT_NEAR(paid, test.payout, 2.5 * engine::SceneDriver::frameTime) << hands << " hands";
        // The table is closed between cases so that the next one opens with its own hand count and
        // speed; the two frames let the closing take effect.
        UIManager::instance().Close(UIType::GameMultiVPPanel);
        player().Frames(2);
    }
}

// Checks automatic holds in two rooms: a paying pair of aces without wild cards, then a pair
// completed to three of a kind by a deuce. The table is closed in between so that the second room
// starts from nothing.
TEST_F(TableFlow, AWinningDealIsHeldForThePlayerWithAndWithoutWildCards) {
    Settings(2);
    OpenRoom(1);
    Panel().needOederGuide =
        true; // Ace of hearts, Six of diamonds, Ace of spades, Seven of hearts, King of diamonds
    Click("Bottom/DealDraw");
    player().Wait(0.8);
    // The aces sit at positions 0 and 2, so exactly those two must be held without a tap.
    for (int position = 0; position < 5; ++position) {
        EXPECT_EQ(MainRow().Item(position)->selected(), position == 0 || position == 2) << position;
    }
    EXPECT_GE(CountOf(game.SoundsPlayed(), "oneshot:Sound/VideoPoker/may_win"), 1);
    // The other hands copy a held card from the main row, but the held mark belongs to the main
    // row alone.
    for (const auto& row : Rows().PokerList_Show) {
        EXPECT_TRUE(SameCard(row->Item(0)->card_Poker, MainRow().Item(0)->card_Poker)) << "mirrored";
        EXPECT_FALSE(player().Find(row->Item(0)->Owner().Path() + "/HeldMark")->ActiveSelf());
    }
    // A tap releases an automatic hold; the display rows turn that position back.
    Click("PokerLists/PokerLists 5 Mode/PokerList Mode/Poker2");
    EXPECT_FALSE(MainRow().Item(2)->selected());
    for (const auto& row : Rows().PokerList_Show) {
        EXPECT_FALSE(row->Item(2)->IsFaceUp());
        EXPECT_EQ(row->Item(2)->card_Poker, nullptr);
    }
    UIManager::instance().Close(UIType::GameMultiVPPanel);
    player().Frames(2);

    // Deuces Wild: a natural pair and a wild deuce; the pair and the deuce are held.
    OpenRoom(2);
    // The predicate picks the hand to deal, and the returned cards are kept so that the expected
    // holds can be worked out from them.
    const auto dealt = SeedDeal([this](const std::vector<CardPtr>& hand) {
        const auto wild = std::ranges::count_if(hand, [](const CardPtr& c) { return c->IsWild(); });
        return wild == 1 && CategoryOf(hand) == "3 OF A KIND" && [&] {
            std::map<Card::Value, int> ranks;
            for (const CardPtr& c : hand) {
                // A wild card adds 0, so it leaves at most an empty entry for its rank and can't
                // pass for half of a pair. Two nines, a deuce, a king and a five give a count of 2
                // for nines only.
                ranks[c->value] += c->IsWild() ? 0 : 1;
            }
            return std::ranges::count_if(ranks, [](const auto& r) { return r.second == 2; }) == 1;
        }();
    });
    Click("Bottom/DealDraw");
    player().Wait(0.8);
    for (int position = 0; position < 5; ++position) {
        const CardPtr& card = dealt[static_cast<std::size_t>(position)];
        // Finds the natural pair by counting non-wild cards of the same value. With 9 9 2 K 5 each
        // nine counts 2 and the king and five count 1; the deuce counts 0 and is expected held
        // only because it is wild.
        const bool paired = std::ranges::count_if(dealt, [&](const CardPtr& c) {
                                return !c->IsWild() && c->value == card->value;
                            }) == 2;
        EXPECT_EQ(MainRow().Item(position)->selected(), card->IsWild() || paired) << card->GetName();
    }
}

// A pair is held only if it pays, and only the main row answers taps. Both are checked on one deal
// with three hands.
TEST_F(TableFlow, ALosingPairIsNotHeldAndADisplayCardIgnoresTaps) {
    Settings(1);
    OpenRoom(1);
    SeedDeal([this](const std::vector<CardPtr>& hand) {
        std::map<Card::Value, int> ranks;
        for (const CardPtr& c : hand) {
            ++ranks[c->value];
        }
        // Asks for exactly two fives in a hand that pays nothing. The Wins test also rules out
        // fives with a second pair, since two pair pays.
        return !Wins(hand) && ranks.contains(Card::Value::Five) && ranks[Card::Value::Five] == 2;
    });
    Click("Bottom/DealDraw");
    player().Wait(0.8);
    for (int position = 0; position < 5; ++position) {
        EXPECT_FALSE(MainRow().Item(position)->selected());
    }
    // Marks the end of the sound record, so that only what the tap below adds is searched for a
    // hold sound.
    const auto sounds = game.SoundsPlayed().size();
    Click("PokerLists/PokerLists 3 Mode/Grid/PokerList 1/Poker0");
    EXPECT_FALSE(Rows().PokerList_Show[0]->Item(0)->selected());
    EXPECT_EQ(CountOf({game.SoundsPlayed().begin() + static_cast<std::ptrdiff_t>(sounds),
                       game.SoundsPlayed().end()},
                      "oneshot:Sound/VideoPoker/hold_card"),
              0);
}

// Runs the double-up once per combination of room level and wanted outcome. The fixture first
// plays a round with a known win, and Pick then finds a card giving that outcome, so no case
// depends on how the double-up cards fall.
class DoubleUp : public TableSession, public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    // A pair of aces on 1 hand at 2 dollars a coin: a win of 200 cents.
    void WinTwoDollars(int level) {
        // The base fixture's members are set before the room opens, because the helpers build on
        // the hand count and room they hold.
        hands = 1;
        room = level;
        Settings(0, 4, 1, 5);
        PlayerGlobalData::PlayerDollarCount(10000);
        OpenRoom(level);
        Panel().needOederGuide = true;
        Click("Bottom/DealDraw");
        player().Wait(0.8);
        // Fixes the three replacements for the unheld positions. It has to come after the deal and
        // before the draw. None of the three improves the pair of aces, so the win stays at
        // exactly 200 cents.
        Panel().Round().multiPokers[0].FilerOrderDeck(
            {24, 93, 114}); // Two of clubs, Nine of diamonds, Jack of clubs
        Click("Bottom/DealDraw");
        SecondsUntilLabel("DEAL");
        ASSERT_EQ(GameManager::m_WinDollarDoubleCounter, 200);
    }

    // The position of a card that beats the dealer's, or of one that does not.
    int Pick(bool beat) {
        // Position 0 is the dealer's card and 1 to 4 are the choices. The first card whose result
        // matches the request is taken; if none does, the failure is recorded and 1 is returned so
        // that the caller still has a valid position.
        const Card& dealer = *MainRow().Item(0)->card_Poker;
        for (int position = 1; position <= 4; ++position) {
            if (GameManager::CheckDoubleResult(dealer, *MainRow().Item(position)->card_Poker) == beat) {
                return position;
            }
        }
        ADD_FAILURE() << "the dealer's card is the lowest or the highest";
        return 1;
    }
};

TEST_P(DoubleUp, WinAndLossSettleOnceWithTheirTextsAndBalances) {
    const auto [level, win] = GetParam();
    WinTwoDollars(level);
    const bool vip = GameDefine::CheckLevelVip(level);
    // The VIP room pays half as much again, though the amount at stake in the double-up stays 200.
    // From 10000 the VIP balance goes to 10100, then to 10400 on a win or 9900 on a loss; the
    // ordinary one goes to 10000, then to 10200 or 9800.
    const std::int64_t paid = vip ? 300 : 200;
    const std::int64_t afterPayout = 10000 - 200 + paid;
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), afterPayout);
    EXPECT_EQ(player().Find(Path("Header/VIPHead"))->ActiveSelf(), vip);
    ASSERT_TRUE(player().Find(Path("Bottom/Double"))->ActiveSelf());

    Click("Bottom/Double");
    EXPECT_FALSE(player().Find(Path("Bottom/Double"))->ActiveSelf());
    EXPECT_FALSE(MultiButtomUI::instance->DealDraw_Btn->interactable());
    EXPECT_FALSE(MultiButtomUI::instance->backHome_Btn->interactable());
    // The dealer's card turns 0.5 s after the press, so at 0.7 s it is up and the choices are
    // still face down. Pick needs the cards in place, so it follows this wait.
    player().Wait(0.7);
    EXPECT_TRUE(MainRow().Item(0)->IsFaceUp());
    EXPECT_FALSE(MainRow().Item(1)->IsFaceUp());
    const int pick = Pick(win);
    Click("PokerLists/PokerLists 1 Mode/PokerList Mode/Poker" + std::to_string(pick));
    // A second tap before the result changes nothing: the pick is locked.
    Click("PokerLists/PokerLists 1 Mode/PokerList Mode/Poker" + std::to_string(pick == 1 ? 2 : 1));
    // At speed 4 the result comes 0.5 + 3 x 0.1 = 0.8 s after the pick, so one second covers it.
    player().Wait(1.0);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), win ? afterPayout + paid : afterPayout - 200);
    EXPECT_EQ(Text("Header/WinFrame/Win"), win ? "WIN: $4.00" : "WIN: $0.00");
    const auto* tip = MultiHeadRewardShow::instance->rewardTipItemMain.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->Owner().ActiveSelf());
    EXPECT_EQ(tip->rewardShow_Text->text, win ? "You Win $4.00" : "Game Over");
    EXPECT_FALSE(player().Find(Path("Bottom/Double"))->ActiveSelf());
    EXPECT_TRUE(player().Find(Path("Bottom/AddCoins"))->ActiveSelf());
    EXPECT_TRUE(MultiButtomUI::instance->DealDraw_Btn->interactable());
    // The double-up is gone until the next winning draw.
    Panel().StartDouble();
    EXPECT_EQ(Panel().inGameDyVPGameModeType, VPGameModeType::None);
}

// Two room levels times two outcomes make four tests.
INSTANTIATE_TEST_SUITE_P(Rooms, DoubleUp, ::testing::Combine(::testing::Values(40, 37), ::testing::Bool()),
                         [](const auto& info) {
                             // Builds names such as VipWin and OrdinaryLoss. Test names have to be
                             // unique and made of letters and digits.
                             return std::string(std::get<0>(info.param) == 40 ? "Vip" : "Ordinary") +
                                    (std::get<1>(info.param) ? "Win" : "Loss");
                         });

// The round is the truth of the table: a card view that shows something else before the payout
// changes neither the pay nor the hits counted.
TEST_F(TableFlow, ThePayoutPaysTheRoundsHandsNotWhatTheViewsShow) {
    hands = 1;
    Settings(0, 4, 1, 1);
    PlayerGlobalData::PlayerDollarCount(10000);
    OpenRoom(1);
    SeedDeal(Losing());
    Click("Bottom/DealDraw");
    player().Wait(0.8);
    Click("Bottom/DealDraw");
    // Read after the draw press: the stake has already been taken at the deal and the win isn't in
    // yet, so the difference at the end is the pay alone.
    const std::int64_t before = PlayerGlobalData::PlayerDollarCount();
    const auto royal = HandText::Cards("Th Jh Qh Kh Ah");
    for (int position = 0; position < 5; ++position) {
        MainRow().Item(position)->SetPokerCard(royal[static_cast<std::size_t>(position)]);
    }
    SecondsUntilLabel("DEAL");
    const auto& dealt = Panel().Round().Cards(0);
    // Takes the final cards from the round, not from the views changed above, and prices them at 1
    // coin of 5 cents. The draw is random, so the expected pay is computed rather than assumed to
    // be 0.
    const std::vector<CardPtr> played(dealt.begin(), dealt.end());
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), before + PayOf(played, 1, 5));
    EXPECT_EQ(Panel().Round().GetCurrRewardCount()[0], 0) << "no royal flush counted";
}

TEST_F(TableFlow, AShortBalanceOpensTheCoinShopAndChangesNothingElse) {
    Settings(2);
    OpenRoom(1);
    // The stake is read from the open table: 5 hands x 1 coin x 5 cents = 25. A balance of 24 must
    // be refused and one of 25 accepted.
    const std::int64_t stake = GameManager::totalBet();
    PlayerGlobalData::PlayerDollarCount(stake - 1);
    {
        engine::testing::LogCapture log;
        Click("Bottom/DealDraw");
        // The shop opens on its coins page; until its screen is built, the screen manager says
        // that it was asked for.
        const auto* shop = game.engine().GetScene().FindComponent<BuyCoinAndDiamonShopUICtrl>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->Page(), ShopType::Coins);
        UIManager::instance().Close(UIType::ShopPanel, true, false);
    }
    // Gives any step scheduled by the refused press time to run, so that the checks below also
    // catch a deal that starts late.
    player().Wait(1);
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), stake - 1);
    EXPECT_EQ(Panel()._nowSpinTimesState, 0);
    EXPECT_EQ(Panel().Phase(), GamePanel::RoundPhase::Ready);
    EXPECT_EQ(MainRow().Item(0)->card_Poker, nullptr);
    EXPECT_NE(Text("Bottom/DealDraw/Text"), "DRAW");
    // A balance exactly equal to the stake deals and leaves 0.
    PlayerGlobalData::PlayerDollarCount(stake);
    Click("Bottom/DealDraw");
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), 0);
    EXPECT_EQ(Text("Bottom/DealDraw/Text"), "DRAW");
}

TEST_F(TableFlow, HandCountPickerIsModalAndRebuildsTheRows) {
    Settings(2);
    PlayerGlobalData::PlayerDollarCount(100000);
    OpenRoom(1);
    // Kept only to compare addresses later. Going to 10 hands and back to 5 before closing the
    // picker must leave the same round object in place.
    const GameManager* engineBefore = &Panel().Round();
    Click("Bottom/Hands");
    EXPECT_TRUE(player().Find(Path("HandCountSelect/Body"))->ActiveSelf());
    EXPECT_EQ(Text("HandCountSelect/Body/Current"), "HANDS 5");
    Click("HandCountSelect/Body/List/HandItem 10");
    // The stored value is the index of the count: 10 hands is entry 3 of 1, 3, 5, 10.
    EXPECT_EQ(PrefsKeys::LastHandCountKey.Get(), 3);
    EXPECT_TRUE(player().Find(Path("PokerLists/PokerLists 10 Mode"))->ActiveSelf());
    EXPECT_FALSE(player().Find(Path("PokerLists/PokerLists 5 Mode"))->ActiveSelf());
    // The main row isn't among the display rows, so 10 hands have 9 of them, and the 50 hands
    // below have 49 reward tips.
    EXPECT_EQ(Rows().PokerList_Show.size(), 9U);
    EXPECT_EQ(Text("Bottom/Hands/Text"), "HANDS 10");
    // No deal while the picker is open: its backdrop takes the press, and the table refuses.
    const std::int64_t balance = PlayerGlobalData::PlayerDollarCount();
    Click("Bottom/DealDraw");
    // Calls the deal directly as well, since the tap above may be stopped by the backdrop before
    // it reaches the table's own check.
    Panel().Spin();
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), balance);
    Click("HandCountSelect/Body/List/HandItem 5");
    Click("HandCountSelect/Body/Close");
    EXPECT_EQ(&Panel().Round(), engineBefore) << "the count came back: no new engine";
    Click("Bottom/Hands");
    Click("HandCountSelect/Body/List/HandItem 50");
    Click("HandCountSelect/Body/Close");
    EXPECT_FALSE(player().Find(Path("HandCountSelect/Body"))->ActiveSelf());
    EXPECT_EQ(Panel().Round().multiPokers.size(), 50U);
    EXPECT_EQ(MultiHeadRewardShow::instance->rewardTipItems.size(), 49U);
    Click("Bottom/DealDraw");
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), balance - 5 * 50);
}

// Picks quicker than the layouts' fade once left a layout at the alpha it had when it was
// hidden mid-fade, dim for the rest of the run.
TEST_F(TableFlow, QuickHandCountPicksLeaveTheLayoutFullyShown) {
    // Each list hides a layout and shows it again while fades are running, and the last pick is
    // the one that must remain. The table stays open across the cases, so they start from 5, 10
    // and 5 hands.
    const struct {
        std::vector<int> picks;
        int shown;
    } cases[] = {{{10, 5, 10}, 10}, {{10, 5, 10, 5}, 5}, {{50, 25, 50, 25, 50}, 50}};
    Settings(2);
    OpenRoom(1);
    for (const auto& c : cases) {
        Click("Bottom/Hands");
        for (const int hands : c.picks) {
            Click("HandCountSelect/Body/List/HandItem " + std::to_string(hands));
        }
        Click("HandCountSelect/Body/Close");
        // Lets the last fade finish, so that the alpha can be compared with exactly 1.
        player().Wait(1);
        const std::string layout = "PokerLists/PokerLists " + std::to_string(c.shown) + " Mode";
        ASSERT_TRUE(player().Find(Path(layout))->ActiveSelf()) << layout;
        EXPECT_EQ(player().Find(Path(layout))->GetComponent<engine::CanvasGroup>()->alpha, 1) << layout;
    }
}

// The items are made while the picker's body is still hidden; their texts once kept the
// template's "5" on every button.
TEST_F(TableFlow, HandCountPickerButtonsShowAndPickTheirOwnCounts) {
    Settings(2, 5); // fastest speed, 1 coin of 5 cents
    PlayerGlobalData::PlayerDollarCount(100000);
    OpenRoom(1);
    const std::string list = "HandCountSelect/Body/List/HandItem ";
    // Every count is picked in turn and then played for a full round, which shows that the button
    // changes the table and not just its label. The table starts at 5 and the first pick is 1, so
    // no pick lands on the button that is switched off.
    for (const int count : PlayerGlobalData::HandCount) {
        Click("Bottom/Hands");
        for (const int shown : PlayerGlobalData::HandCount) {
            EXPECT_EQ(Text(list + std::to_string(shown) + "/Text"), std::to_string(shown));
        }
        Click(list + std::to_string(count));
        EXPECT_EQ(Text("HandCountSelect/Body/Current"), "HANDS " + std::to_string(count));
        for (const int item : PlayerGlobalData::HandCount) {
            const auto* button = player().Find(Path(list + std::to_string(item)))->GetComponent<AnimButton>();
            EXPECT_EQ(button->interactable(), item != count) << "only the picked count is off";
        }
        Click("HandCountSelect/Body/Close");
        ASSERT_FALSE(player().Find(Path("HandCountSelect/Body"))->ActiveSelf());
        EXPECT_EQ(Text("Bottom/Hands/Text"), "HANDS " + std::to_string(count));

        const std::int64_t balance = PlayerGlobalData::PlayerDollarCount();
        Click("Bottom/DealDraw");
        EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), balance - 5 * count) << count << " hands";
        player().Wait(1);
        Click("Bottom/DealDraw");
        // A round of 50 hands with nothing held needs 13 s at this speed, so it gets a longer
        // limit. The label is asserted next because the cards are only sure to be face up after
        // the payout.
        SecondsUntilLabel("DEAL", 30);
        ASSERT_EQ(Text("Bottom/DealDraw/Text"), "DEAL") << count << " hands";
        EXPECT_EQ(Panel().Round().multiPokers.size(), static_cast<std::size_t>(count));
        // This list includes the main row, so its size is the full hand count, unlike the display
        // rows alone.
        const auto rows = Rows().GetTotalPokerLineCtrl();
        EXPECT_EQ(rows.size(), static_cast<std::size_t>(count));
        for (PokerListCtrl* row : rows) {
            for (int position = 0; position < 5; ++position) {
                EXPECT_TRUE(row->Item(position)->IsFaceUp()) << count << " hands";
            }
        }
    }
}

TEST_F(TableFlow, AChangeOfHandsAfterAWinHidesTheDoubleButton) {
    Settings(0, 5, 1, 5);
    PlayerGlobalData::PlayerDollarCount(10000);
    OpenRoom(1);
    // The dealt aces are held automatically and a held pair of aces can't get worse, so any draw
    // wins and the replacements needn't be fixed.
    Panel().needOederGuide = true;
    Click("Bottom/DealDraw");
    player().Wait(0.5);
    Click("Bottom/DealDraw");
    SecondsUntilLabel("DEAL");
    ASSERT_TRUE(player().Find(Path("Bottom/Double"))->ActiveSelf());
    Click("Bottom/Hands");
    Click("HandCountSelect/Body/List/HandItem 3");
    Click("HandCountSelect/Body/Close");
    EXPECT_FALSE(player().Find(Path("Bottom/Double"))->ActiveSelf());
    // Starts the double-up without its button, to show that the win itself is no longer open to
    // doubling and not merely hidden.
    Panel().StartDouble();
    EXPECT_EQ(Panel().inGameDyVPGameModeType, VPGameModeType::None);
}

TEST_F(TableFlow, DenominationSpeedAndCoinControls) {
    Settings(5, 5, 5, 4);
    PlayerGlobalData::PlayerDollarCount(1000);
    OpenRoom(1);
    Click("Bottom/Denomination");
    // With 1000 cents and 50 hands, only the two lowest denominations can be chosen; the other 14
    // are shown but switched off.
    for (int item = 1; item <= 16; ++item) {
        const auto* button = player().Find(Path("BetSelect/Body/Items/BetItem " + std::to_string(item)));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetComponent<AnimButton>()->interactable(), item <= 2) << "item " << item;
    }
    EXPECT_EQ(Text("BetSelect/Body/Items/BetItem 16/Text"), "$5,000.00");
    // Items are numbered from 1 and stored from 0, so item 1 stores index 0 and sets the coin to 1
    // cent.
    Click("BetSelect/Body/Items/BetItem 1");
    EXPECT_FALSE(player().Find(Path("BetSelect/Body"))->ActiveSelf());
    EXPECT_EQ(PrefsKeys::betIndexKey.Get("JACKS OR BETTER"), 0);
    EXPECT_EQ(GameManager::m_BetBase, 1);
    EXPECT_EQ(Text("Bottom/Denomination/Text"), "$0.01");

    EXPECT_EQ(Text("Bottom/Speed/Text"), ">>>>>");
    // Speed 5 is the last step, so one more press wraps round to 1.
    Click("Bottom/Speed");
    EXPECT_EQ(Text("Bottom/Speed/Text"), ">");
    EXPECT_EQ(PrefsKeys::LastSpeedValueKey.Get(), 1);

    // The button doesn't wrap as the speed does: from 5 coins it steps down to 1 and then turns
    // back up. The last press leaves 2 coins, which makes the royal's pay below 2 x 250 = 500.
    const int expected[] = {4, 3, 2, 1, 2};
    for (const int coins : expected) {
        Click("Bottom/Bet5");
        EXPECT_EQ(PrefsKeys::totalBetMultiKey.Get(), coins);
        EXPECT_EQ(Text("Bottom/Bet1/Text"), "BET " + std::to_string(coins));
        EXPECT_EQ(Text("Bottom/Coins/Value"), std::to_string(coins));
    }
    // The paytable shows the pays of the coins bet; the royal pays 250 a coin.
    EXPECT_EQ(MultiRulesInfoUI::instance->ruleItems.front()->getMultiBet_Text->text, "500");
}

// Damaged stored indexes once made the first deal take the top stake: 500,000 cents a coin on
// five hands. They read as their defaults instead, so it takes 5 hands x 1 coin x 5 cents.
TEST_F(TableFlow, CorruptStoredIndexesDealTheDefaultStakeNotTheTopOne) {
    engine::testing::LogCapture log;
    PrefsKeys::betIndexKey.Set("JACKS OR BETTER", 99);
    PrefsKeys::totalBetMultiKey.Set(99);
    PrefsKeys::LastHandCountKey.Set(-3);
    // Large enough to afford even the top stake, so a wrong index would show up as a wrong balance
    // instead of opening the coin shop.
    PlayerGlobalData::PlayerDollarCount(100000000);
    OpenRoom(1);
    EXPECT_NE(log.Text().find("betIndexKey"), std::string::npos);
    EXPECT_NE(log.Text().find("totalBetMultiKey"), std::string::npos);
    EXPECT_NE(log.Text().find("hand-count index -3"), std::string::npos);
    EXPECT_EQ(GameManager::HandCount, 5);
    EXPECT_EQ(GameManager::m_BetBase, 5);
    EXPECT_EQ(Text("Bottom/Bet1/Text"), "BET 1");
    Click("Bottom/DealDraw");
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), 100000000 - 5 * 1 * 5);
    player().Wait(1);
    Click("Bottom/DealDraw");
    SecondsUntilLabel("DEAL");
    EXPECT_EQ(Text("Bottom/DealDraw/Text"), "DEAL");
    // By the end of the round the damaged values have been replaced in the store too: index 1 for
    // 5 cents, 1 coin, and index 2 for 5 hands.
    EXPECT_EQ(PrefsKeys::betIndexKey.Get("JACKS OR BETTER"), 1);
    EXPECT_EQ(PrefsKeys::totalBetMultiKey.Get(), 1);
    EXPECT_EQ(PrefsKeys::LastHandCountKey.Get(), 2);
}

TEST_F(TableFlow, BackReturnsToTheLobbyAndTheTableLeavesNothingBehind) {
    Settings(2);
    OpenRoom(1);
    Click("Bottom/DealDraw");
    EXPECT_FALSE(MultiButtomUI::instance->backHome_Btn->interactable()) << "no way out mid-round";
    // Closed mid-deal all the same: its pending steps die with it.
    UIManager::instance().Close(UIType::GameMultiVPPanel);
    // Longer than the rest of the deal, so a step that outlived the table would have run by now.
    player().Wait(2);
    EXPECT_FALSE(GamePanel::instance);
    EXPECT_FALSE(MultiPokerListController::instance);
    EXPECT_FALSE(MultiButtomUI::instance);

    OpenRoom(1);
    // Cleared first, so that the value checked below can only come from the Back press.
    GameTypeMannager::gamePlayType = GamePalyType::None;
    Click("Bottom/Back");
    player().Frames(2);
    EXPECT_EQ(player().Find(table), nullptr);
    EXPECT_EQ(GameTypeMannager::gamePlayType, GamePalyType::VideoPokers);
    EXPECT_EQ(AdsSuperManager::instance().lastShowAdsTime, -31);
}

TEST_F(TableFlow, SettingsPopupStoresItsSwitchesAndAppliesThem) {
    OpenRoom(1); // its music plays
    UIManager::instance().OpenUI(UIType::VideoPukerSetUI);
    player().Wait(0.4);
    const std::string popup = "Canvas/UIRoot/VideoPukerSetUI";
    EXPECT_TRUE(player().ExpectActive(popup + "/Content/SoundEffect/ON", true).ok);
    const auto clicks = [&] { return CountOf(game.SoundsPlayed(), "oneshot:Sound/VideoPoker/button_click"); };
    // The baseline for both taps. Switching effects off must leave the count alone, and switching
    // them on must add exactly one.
    int before = clicks();
    EXPECT_TRUE(player().Click(popup + "/Content/SoundEffect").ok);
    EXPECT_FALSE(PrefsKeys::PlayerSetSoundEffect.Get());
    EXPECT_FALSE(SoundManager::CanPlaySoundEffect());
    EXPECT_TRUE(player().ExpectActive(popup + "/Content/SoundEffect/OFF", true).ok);
    EXPECT_EQ(clicks(), before) << "turning effects off makes no click";
    EXPECT_TRUE(player().Click(popup + "/Content/SoundEffect").ok);
    EXPECT_EQ(clicks(), before + 1) << "turning them on clicks";

    EXPECT_TRUE(player().Click(popup + "/Content/Music").ok);
    EXPECT_FALSE(SoundManager::CanPlayBackSound());
    EXPECT_EQ(game.SoundsPlayed().back(), "music-stop");
    EXPECT_TRUE(player().ExpectActive(popup + "/Content/Music/OFF", true).ok);
    // Any other stored value reads as off and turns on at the next tap.
    PrefsKeys::PlayerSetBackgroundMusic.Set(true);
    // Writes the raw number under the same name, because the typed key stores only on or off. The
    // tap must then leave exactly 1, not another odd value.
    engine::Prefs::SetInt("PlayerSetBackgroundMusic", 7);
    EXPECT_TRUE(player().Click(popup + "/Content/Music").ok);
    EXPECT_EQ(engine::Prefs::GetInt("PlayerSetBackgroundMusic", 0), 1);

    EXPECT_TRUE(player().Click(popup + "/Content/Fqa").ok);
    player().Wait(0.4);
    EXPECT_TRUE(player().ExpectActive(popup + "/FqaContent", true).ok);
    EXPECT_TRUE(player().Click(popup + "/FqaContent/Content/CloseButton").ok);
    player().Wait(0.4);
    EXPECT_TRUE(player().ExpectActive(popup + "/FqaContent", false).ok);

    EXPECT_TRUE(player().Click(popup + "/Content/FeedBackButton").ok);
    const auto* os = game.engine().GetSystem<engine::OsServices>();
    // Stops the test when no link was recorded, since reading the last element of an empty list is
    // undefined.
    ASSERT_FALSE(os->RecordedLinks().empty());
    // A search from the end limited to position 0 is a prefix test: the link must start with the
    // mail scheme. The subject is percent-encoded, so %20 is a space and %5B an opening bracket.
    EXPECT_EQ(os->RecordedLinks().back().rfind("mailto:", 0), 0U);
    EXPECT_NE(os->RecordedLinks().back().find("Feedback%20From%20Orvanta%20%5B"), std::string::npos)
        << os->RecordedLinks().back();

    EXPECT_TRUE(player().Click(popup + "/Content/CloseButton").ok);
    // The second tap arrives while the popup is still closing. It must do no harm, and the popup
    // must still be gone afterwards.
    EXPECT_TRUE(player().Click(popup + "/Content/CloseButton").ok);
    player().Wait(0.4);
    EXPECT_EQ(player().Find(popup), nullptr);
}

// One press of Back closes one layer, topmost first: the answers, then the settings, with the
// table left open. The waits let each closing finish before the next press.
TEST_F(TableFlow, EscapeClosesTheFaqBeforeTheSettingsPopupAndTheTableStays) {
    OpenRoom(1);
    UIManager::instance().OpenUI(UIType::VideoPukerSetUI);
    player().Wait(0.4);
    const std::string popup = "Canvas/UIRoot/VideoPukerSetUI";
    EXPECT_TRUE(player().Click(popup + "/Content/Fqa").ok);
    player().Wait(0.4);
    EXPECT_TRUE(player().PressBack().ok);
    player().Wait(0.4);
    EXPECT_TRUE(player().ExpectActive(popup + "/FqaContent", false).ok) << "the answers close first";
    EXPECT_TRUE(player().ExpectActive(popup, true).ok);
    EXPECT_TRUE(player().PressBack().ok);
    player().Wait(1);
    EXPECT_EQ(player().Find(popup), nullptr) << "then the settings, as their close button does";
    EXPECT_NE(player().Find(table), nullptr);
}

} // namespace
