/*
 * Plays the older single-hand screen through its buttons and checks the timing of the turns, the
 * stake and pay, the locks during a draw, the double-up and the big win popup. A round takes two
 * presses of the same button, first to deal and then to draw, with card taps between them to hold.
 * Random hands are checked against the rules' own row, while the double-up and the popup need
 * known cards and so force them. The waits follow the 0.3 s turn of each card, so a change of
 * speed means changing them too.
 */
#include "scenes/legacy/LegacySession.h"

#include "app/format/TextFormat.h"
#include "engine/ui/Button.h"

#include <array>

namespace {

class SingleHandTest : public LegacySession {
protected:
    // Looks at the card's face object, which becomes active halfway through the turn, so a card
    // counts as face up before its clip has ended.
    bool FaceUp(int position) { return MainRow().Item(position)->Owner().Find("Face")->ActiveInHierarchy(); }
    bool DealEnabled() {
        return player().Find(Path("Bottom/Deal"))->GetComponent<engine::Button>()->interactable;
    }
    bool DoubleEnabled() {
        return player().Find(Path("Bottom/Double"))->GetComponent<engine::Button>()->interactable;
    }
    std::int64_t Balance() { return PlayerGlobalData::PlayerDollarCount(); }

    // The tutorial's forced round: Aces of hearts and spades held, a pair of Aces after the draw.
    void PlayThePairOfAces() {
        // The guide's steps must end in this order: the deal, the two holds, then the draw. The
        // 1.6 s let five turns of 0.3 s finish, as cards are held only after the deal.
        Screen().EndGuide(3);
        player().Wait(1.6);
        Screen().EndGuide(4);
        Screen().EndGuide(5);
        Screen().EndGuide(6);
        player().Wait(3);
    }

    // Starts a double-up and then puts known cards in place. Position 0 is the dealer's card and 1
    // to 4 are the choices; nothing is settled until the caller taps one.
    void DoubleUpWith(std::array<int, 5> cards) {
        Click("Bottom/Double");
        player().Wait(0.6);
        MainRow().SetDounblePuker(cards);
    }
};

TEST_F(SingleHandTest, TheDealTurnsACardEveryIntervalAndThenWaitsForHolds) {
    const std::int64_t start = Balance();
    Click("Bottom/Deal");
    EXPECT_EQ(Balance(), start - 20) << "20 cents a coin, one coin";
    // Each turn shows the face halfway through its 0.2 s clip.
    player().Wait(0.15);
    EXPECT_TRUE(FaceUp(0));
    EXPECT_FALSE(FaceUp(1));
    player().Wait(0.3);
    EXPECT_TRUE(FaceUp(1));
    EXPECT_FALSE(FaceUp(2));
    player().Wait(0.9);
    EXPECT_TRUE(FaceUp(4));
    EXPECT_FALSE(DealEnabled()) << "the draw waits until the deal has turned";
    player().Wait(0.2);
    EXPECT_TRUE(DealEnabled());
    EXPECT_EQ(Screen().Phase(), VideoPukerGameMainUICtrl::RoundPhase::Dealt);
}

TEST_F(SingleHandTest, HeldCardsStayAndTheDrawPaysTheRulesRow) {
    const std::int64_t start = Balance();
    Click("Bottom/Deal");
    player().Wait(1.6);
    TapCard(0);
    TapCard(2);
    EXPECT_TRUE(Held(0));
    EXPECT_TRUE(Held(2));
    const std::vector<int> dealt = MainRow().GetPukerNumbers();
    Click("Bottom/Deal");
    // Three cards are open, so the draw takes 0.3 s and three turns; the last 0.2 s is slack.
    player().Wait(0.3 + 3 * 0.3 + 0.2);
    const std::vector<int> drawn = MainRow().GetPukerNumbers();
    EXPECT_EQ(drawn[0], dealt[0]);
    EXPECT_EQ(drawn[2], dealt[2]);
    // Row 0 means no win and the paying rows count from 1, hence row - 1 in the lookup. Three of a
    // kind at 3 a coin would give 3 x 20 = 60 and a balance of start + 40.
    const int row = RowOfMainHand();
    VideoPukerDataMannager::nowBreauceTimes = 1;
    const std::int64_t pay = row > 0 ? VideoPukerDataMannager::GetRewarTimesByBetTimes(row - 1) * 20 : 0;
    EXPECT_EQ(Balance(), start - 20 + pay);
    EXPECT_EQ(Text("Header/GamePoint"), "$ " + TextFormat::GetMonoyIntString(Balance(), 100));
}

TEST_F(SingleHandTest, ADealPressedDuringTheDrawDoesNothing) {
    Click("Bottom/Deal");
    player().Wait(1.6);
    Click("Bottom/Deal");
    const std::int64_t drawing = Balance();
    // Goes around the button, so the round itself has to refuse the second press.
    Screen().Spin();
    EXPECT_EQ(Balance(), drawing) << "no second stake";
    EXPECT_EQ(Screen().Phase(), VideoPukerGameMainUICtrl::RoundPhase::Drawing);
}

TEST_F(SingleHandTest, BackIsIgnoredMidDrawThenLeadsToTheLobby) {
    Click("Bottom/Deal");
    player().Wait(1.6);
    Click("Bottom/Deal");
    Click("Header/BackButton");
    player().Wait(0.2);
    EXPECT_NE(player().Find(screen), nullptr) << "the round being drawn keeps the screen";
    // No card was held, so all five turn: 0.3 + 5 x 0.3 = 1.8 s, well within this wait.
    player().Wait(4);
    Click("Header/BackButton");
    player().Wait(1);
    EXPECT_EQ(player().Find(screen), nullptr);
    EXPECT_NE(player().Find("Canvas/UIRoot/VideoPokerTypeSelect"), nullptr) << "the lobby page";
}

TEST_F(SingleHandTest, ADoubleUpWinDoublesAndASecondTapIsIgnored) {
    const std::int64_t start = Balance();
    PlayThePairOfAces();
    EXPECT_EQ(Balance(), start) << "a pair of Aces pays the stake back";
    ASSERT_TRUE(DoubleEnabled());
    // Dealer Seven of hearts; the King of clubs beats it, the Five of spades does not.
    DoubleUpWith({71, 52, 134, 33, 122});
    // The King, 134, beats the dealer's 71 and settles the double-up. The second tap falls on the
    // Five, 52, which would lose, so if it counted the balance would differ.
    TapCard(2);
    TapCard(1);
    player().Wait(1.2);
    // The round paid 20 and the double-up adds the same again, so the win at stake is now 40.
    EXPECT_EQ(Balance(), start + 20) << "one settlement only";
    EXPECT_EQ(Text("Header/WinText"), "40");
    EXPECT_EQ(Text("Header/RewardTips/Text"), "YOU WIN");
    ASSERT_TRUE(DoubleEnabled());

    // The same cards, this time with the Five chosen: the loss takes the whole 40, from start + 20
    // down to start - 20, and leaves no win to double.
    DoubleUpWith({71, 52, 134, 33, 122});
    TapCard(1);
    player().Wait(1.2);
    EXPECT_EQ(Balance(), start - 20) << "the loss takes back the round's win and the double-up's";
    EXPECT_EQ(Text("Header/RewardTips/Text"), "YOU LOST");
    EXPECT_FALSE(DoubleEnabled());
    EXPECT_TRUE(DealEnabled());
}

TEST_F(SingleHandTest, TheBarAwaitsTheBigWinPopup) {
    const std::int64_t start = Balance();
    Click("Bottom/Deal");
    player().Wait(1.6);
    // Ten to Ace in one suit, with the Ace coded as rank 1. The hand replaces the dealt one and is
    // held whole, so the draw leaves it as it is.
    const std::array<int, 5> royal{101, 111, 121, 131, 11};
    MainRow().ReSetPukerNumber(royal);
    for (int position = 0; position < 5; ++position) {
        TapCard(position);
    }
    Click("Bottom/Deal");
    player().Wait(0.4);
    // Credited as soon as the draw settles, before the popup opens: 250 x 20 = 5,000 cents. The
    // popup delays only the bar's buttons.
    EXPECT_EQ(Balance(), start - 20 + 250 * 20);
    EXPECT_EQ(player().Find("Canvas/UIRoot/WinTipOBj"), nullptr) << "the popup opens a second after the pay";
    player().Wait(1.1);
    ASSERT_NE(player().Find("Canvas/UIRoot/WinTipOBj"), nullptr);
    EXPECT_FALSE(DealEnabled());
    player().Wait(0.6);
    EXPECT_TRUE(player().Find("Canvas/UIRoot/WinTipOBj/Content/3")->ActiveInHierarchy()) << "super win";
    player().Wait(1.2);
    EXPECT_EQ(player().TextAt("Canvas/UIRoot/WinTipOBj/Content/WinText"), "5,000");
    player().Wait(3);
    EXPECT_EQ(player().Find("Canvas/UIRoot/WinTipOBj"), nullptr);
    EXPECT_TRUE(DealEnabled());
    EXPECT_TRUE(DoubleEnabled());
}

TEST_F(SingleHandTest, AShortBalanceDealsNothing) {
    // One cent short of the 20-cent stake, so the press must neither charge anything nor leave the
    // Ready phase.
    PlayerGlobalData::PlayerDollarCount(19);
    Click("Bottom/Deal");
    player().Wait(0.1);
    EXPECT_EQ(Balance(), 19);
    EXPECT_EQ(Screen().Phase(), VideoPukerGameMainUICtrl::RoundPhase::Ready);
}

} // namespace
