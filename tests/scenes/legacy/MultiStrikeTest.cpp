/*
 * Plays scripted multi-strike rounds and checks what a player would notice: phases, cards, tips,
 * sounds and the balance. A test stacks level 0's hand and the coming shoe with DealForced, holds
 * the hand with HoldAll, settles it with DrawAndSettle and, when the round goes on, waits with
 * ClimbAndDeal. These steps must keep that order, because the waits are fixed times matched to the
 * screen's own timers. The stake leaves the balance at the deal and the levels' wins come back in
 * one credit at the round's end, so mid-round checks expect the start less the stake.
 */
#include "scenes/legacy/MultiStrikeSession.h"

#include <set>

namespace {

// Three of a kind pays 3 coins in Jacks or Better; the hands below are held whole.
const std::vector<int> threeKings{131, 132, 133, 22, 53};
// The four three-of-a-kind hands share no card, so they can follow one another in one shoe as
// twenty different cards. A code is the rank times ten plus the suit: 121 is a Queen and 24 a Two.
const std::vector<int> threeQueens{121, 122, 123, 24, 54};
const std::vector<int> threeJacks{111, 112, 113, 34, 64};
const std::vector<int> threeTens{101, 102, 103, 44, 74};
// Ranks 2, 4, 6, 8 and 10 in mixed suits: no pair, straight or flush. It shares 64 with threeJacks
// and 103 with threeTens, so a round that needs unique cards can't combine it with those.
const std::vector<int> nothing{23, 43, 64, 81, 103};

// Strings hands together in climbing order. As the tests hold each hand whole, a draw takes
// nothing from the shoe and each block of five lands on one level; a single open card would shift
// all the later hands.
std::vector<int> Joined(std::initializer_list<std::vector<int>> hands) {
    std::vector<int> all;
    for (const auto& hand : hands) {
        all.insert(all.end(), hand.begin(), hand.end());
    }
    return all;
}

class MultiStrikeTest : public MultiStrikeSession {
protected:
    // The base constructor has already installed the free ride value, 0.9, so the scene opens with
    // no ride to come unless the test lowers it.
    MultiStrikeTest() { Open(); }
};

TEST_F(MultiStrikeTest, AWonLevelPaysAQuarterAndDealsTheNextLevelFromTheSameShoe) {
    const std::int64_t start = Balance();
    // Of these seven codes the first five become level 1's hand; the last two stay in the shoe.
    DealForced(threeKings, {63, 74, 91, 102, 114, 12, 33});
    EXPECT_EQ(Balance(), start - stake);
    EXPECT_TRUE(InPlay(0));
    EXPECT_FALSE(InPlay(1));
    HoldAll(0);
    DrawAndSettle(0);
    EXPECT_EQ(Row(0).GetPukerNumbers(), threeKings) << "held whole: nothing drawn";
    EXPECT_EQ(NowPhase(), Phase::Climbing);
    EXPECT_EQ(VideoPukerDataMannager::nowBreauceWinDollarCount, 15) << "(20 x 3) / 4";
    EXPECT_EQ(Text("LeftTipText/Level0/up"), "WIN: 15");
    EXPECT_EQ(Text("LeftTipText/Level0/low"), "HAND TOTAL: 15");
    EXPECT_EQ(Text("RightTipText/Level0/type"), "3 OF A KIND");
    EXPECT_FALSE(Shown("RightTipText/Level0/time"));
    EXPECT_EQ(SoundCount("win"), 1);
    EXPECT_FALSE(InPlay(0)) << "a won level steps aside";
    EXPECT_EQ(Balance(), start - stake) << "climb wins are credited at the round's end";

    // Called directly, past the button, so the refusal can't come from a button that is merely
    // disabled.
    Screen().Spin();
    EXPECT_EQ(NowPhase(), Phase::Climbing) << "the deal button does nothing mid-climb";
    EXPECT_EQ(Balance(), start - stake);

    // DrawAndSettle ends about 0.1 s after the settlement, and that slack carries on: this check
    // falls at about 2.1 s and the one after the next wait at about 3.6 s, just past the 3.5 s at
    // which level 1 is dealt.
    player().Wait(2);
    EXPECT_TRUE(Shown("Light")) << "2 s after the pay the light marks level 1";
    EXPECT_EQ(SoundCount("multi_level"), 1);
    EXPECT_FALSE(Shown("RightTipText/Level0/back"));
    player().Wait(1.5);
    EXPECT_FALSE(Shown("Light"));
    EXPECT_EQ(Row(1).GetPukerNumbers(), (std::vector<int>{63, 74, 91, 102, 114}))
        << "the round's shoe goes on";
    EXPECT_TRUE(InPlay(1));
    EXPECT_FALSE(Shown("Tips/LevelTip/Level0"));
    EXPECT_TRUE(Shown("Tips/LevelTip/Level1"));
    EXPECT_EQ(Text("Bottom/winText"), "15") << "the bar follows the round's win at each climb";
    player().Wait(1.6);
    EXPECT_EQ(NowPhase(), Phase::Dealt);
    EXPECT_EQ(Screen()._nowUseLineIndex, 1);
    EXPECT_EQ(Balance(), start - stake) << "the climb's deal is free";
}

TEST_F(MultiStrikeTest, AFreeRideClimbsWithoutTintingTheLostLevel) {
    // The screen's callback reads this field when it is called, so setting it before the draw is
    // enough.
    freeRideValue = 0.04F;
    const std::int64_t start = Balance();
    DealForced(nothing, threeKings);
    HoldAll(0);
    DrawAndSettle(0);
    EXPECT_EQ(NowPhase(), Phase::Climbing);
    EXPECT_EQ(VideoPukerDataMannager::nowBreauceWinTimesIndex, -1);
    EXPECT_EQ(Text("RightTipText/Level0/type"), "FREE RIDE");
    EXPECT_EQ(SoundCount("freeride"), 1);
    EXPECT_EQ(Text("LeftTipText/Level0/up"), "All Wins Pay") << "a free ride pays nothing";
    EXPECT_TRUE(InPlay(0)) << "the lost level keeps its tint";
    // The next level comes 3.5 s after the settlement: 2 s of tips and 1.5 s of light.
    player().Wait(3.3);
    // About 3.4 s after the settlement, still short of the 3.5 s; the next 0.2 s carries the round
    // over it.
    EXPECT_EQ(NowPhase(), Phase::Climbing);
    player().Wait(0.2);
    EXPECT_EQ(NowPhase(), Phase::Dealing);
    EXPECT_EQ(Row(1).GetPukerNumbers(), threeKings);
    EXPECT_EQ(Balance(), start - stake);
}

TEST_F(MultiStrikeTest, ALossEndsTheRoundAndCreditsTheEarlierLevels) {
    const std::int64_t start = Balance();
    // Level 1 gets a pair of Aces: one coin of 20 cents, a quarter of which is 5, doubled on this
    // level to 10. Level 2 then loses, leaving 15 + 10 = 25 to credit.
    DealForced(threeKings, Joined({{11, 12, 52, 73, 94}, nothing}));
    HoldAll(0);
    DrawAndSettle(0);
    ClimbAndDeal();
    HoldAll(1);
    DrawAndSettle(1);
    EXPECT_EQ(Text("RightTipText/Level1/type"), "JACKS OR BETTER");
    EXPECT_EQ(Text("LeftTipText/Level1/up"), "WIN: 5") << "the quarter pay without the multiplier";
    EXPECT_EQ(Text("LeftTipText/Level1/low"), "HAND TOTAL: 10") << "and with it";
    ClimbAndDeal();
    EXPECT_EQ(Row(2).GetPukerNumbers(), nothing);
    EXPECT_EQ(Balance(), start - stake);
    HoldAll(2);
    DrawAndSettle(2);
    EXPECT_EQ(NowPhase(), Phase::Ready) << "a loss without a free ride ends the round at once";
    EXPECT_EQ(Balance(), start - stake + 15 + 10);
    // EndTip reads the first tip in the list, so a single tip must be there for its text to be the
    // round's end tip.
    ASSERT_EQ(MulitSpriteToolUICtrl::instance->TipCount(), 1);
    EXPECT_EQ(EndTip(), "game over");
    EXPECT_EQ(Text("Bottom/winText"), "25");
    // The line index is back at 0 once the round has ended, so it no longer tells which level was
    // reached.
    EXPECT_EQ(Screen()._nowUseLineIndex, 0);
    EXPECT_TRUE(Screen().CanDouble()) << "the round won, so the double-up is offered";
}

TEST_F(MultiStrikeTest, TheTopLevelEndsWithASuperWinCreditedAfterTheBigWinPopup) {
    const std::int64_t start = Balance();
    DealForced(threeKings, Joined({threeQueens, threeJacks, threeTens}));
    std::set<int> seen;
    for (int level = 0; level < 4; ++level) {
        HoldAll(level);
        DrawAndSettle(level);
        const auto codes = Row(level).GetPukerNumbers();
        seen.insert(codes.begin(), codes.end());
        if (level < 3) {
            ClimbAndDeal();
        }
    }
    EXPECT_EQ(seen.size(), 20U) << "no card twice in one round";
    // Each level pays the same quarter, 15, times 1, 2, 4 and 8 going up.
    EXPECT_EQ(VideoPukerDataMannager::nowBreauceWinDollarCount, 15 + 30 + 60 + 120);
    EXPECT_EQ(Text("LeftTipText/Level3/low"), "HAND TOTAL: 120");
    player().Wait(2);
    EXPECT_EQ(EndTip(), "Super Win");
    EXPECT_FALSE(Shown("Light")) << "no level above the top";
    // 225 cents against a quarter of 20 cents: 45 times, the super win banner a second later.
    player().Wait(1.1);
    ASSERT_NE(player().Find("Canvas/UIRoot/WinTipOBj"), nullptr);
    EXPECT_EQ(Balance(), start - stake) << "credited once the popup has closed";
    player().Wait(4.3);
    EXPECT_EQ(player().Find("Canvas/UIRoot/WinTipOBj"), nullptr);
    EXPECT_EQ(SoundCount("super_win"), 1);
    EXPECT_EQ(Balance(), start - stake + 225);
    EXPECT_EQ(NowPhase(), Phase::Ready);
}

// Home is pressed in three phases where it must do nothing, each followed by a wait long enough
// for a page change to show, and then once more when the round is over.
TEST_F(MultiStrikeTest, HomeIsIgnoredFromTheDrawToTheRoundsEndThenLeadsToTheLobby) {
    const std::int64_t start = Balance();
    DealForced(threeKings, nothing);
    HoldAll(0);
    Click("Bottom/Deal");
    Click("Home");
    player().Wait(0.5);
    EXPECT_NE(player().Find(screen), nullptr) << "drawing";
    Click("Home");
    player().Wait(1);
    EXPECT_NE(player().Find(screen), nullptr) << "climbing";
    // 5.5 s after the draw was pressed: 0.3 s to settle, 3.5 s of climb and 1.5 s of turning make
    // 5.3 s.
    player().Wait(4);
    ASSERT_EQ(NowPhase(), Phase::Dealt);
    Click("Home");
    player().Wait(1);
    EXPECT_NE(player().Find(screen), nullptr) << "level 1 dealt: leaving would lose level 0's win";
    HoldAll(1);
    DrawAndSettle(1);
    ASSERT_EQ(NowPhase(), Phase::Ready);
    EXPECT_EQ(Balance(), start - stake + 15);
    Click("Home");
    player().Wait(1);
    EXPECT_EQ(player().Find(screen), nullptr);
    EXPECT_NE(player().Find("Canvas/UIRoot/VideoPokerTypeSelect"), nullptr) << "the lobby page";
    EXPECT_EQ(Balance(), start - stake + 15);
}

// Level 0 has nothing won yet, so Home works here, unlike on a dealt level 1. The stake was taken
// at the deal and isn't returned.
TEST_F(MultiStrikeTest, LeavingBetweenTheDealAndTheDrawLosesTheStake) {
    const std::int64_t start = Balance();
    DealForced(threeKings, nothing);
    Click("Home");
    player().Wait(1);
    EXPECT_EQ(player().Find(screen), nullptr);
    EXPECT_EQ(Balance(), start - stake);
}

TEST_F(MultiStrikeTest, AShortBalanceDealsNothing) {
    PlayerGlobalData::PlayerDollarCount(stake - 1);
    Click("Bottom/Deal");
    // Longer than a full deal of five 0.3 s turns, so a deal started by mistake would have played
    // its flip sounds by now.
    player().Wait(2);
    EXPECT_EQ(NowPhase(), Phase::Ready);
    EXPECT_EQ(Balance(), stake - 1);
    EXPECT_EQ(SoundCount("card_flip"), 0);
}

TEST_F(MultiStrikeTest, AZeroQuarterPayStillClimbs) {
    // A cent a coin: a Jacks or Better pays 1 / 4 of a cent, cut to nothing, and still counts as won.
    VideoPukerDataMannager::nowBreauceBet = 1;
    // Taken after the bet is set and before the deal, which charges one cent. Level 0 adds 0 and
    // level 1 loses, so the round ends at the start less 1.
    const std::int64_t start = Balance();
    DealForced({11, 12, 52, 73, 94}, nothing);
    HoldAll(0);
    DrawAndSettle(0);
    EXPECT_EQ(VideoPukerDataMannager::nowBreauceWinDollarCount, 0);
    EXPECT_EQ(Text("LeftTipText/Level0/up"), "WIN: 0");
    EXPECT_EQ(NowPhase(), Phase::Climbing);
    ClimbAndDeal();
    EXPECT_EQ(Screen()._nowUseLineIndex, 1);
    HoldAll(1);
    DrawAndSettle(1);
    EXPECT_EQ(Balance(), start - 1);
}

} // namespace
