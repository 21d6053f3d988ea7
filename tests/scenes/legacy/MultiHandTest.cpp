/*
 * Plays the multi-hand screen by clicks and checks its hand count, its stake and the pay of its
 * rows. Each test calls Open first, since the other helpers reach into the session it creates. The
 * data folder belongs to the fixture and not to the session, so dropping the session and calling
 * Open again acts as a restart on the same saved data. One hand is the main row and the others are
 * the rows in _nowUseSlaveLineCtrls.
 */
#include "scenes/legacy/LegacySession.h"

#include "poker/legacy/screens/MutliPukerGameMainUICtrl.h"

#include <memory>
#include <set>

namespace {

constexpr const char* multiHand = "Canvas/UIRoot/MultiHand";

class MultiHandTest : public ::testing::Test {
protected:
    void Open() {
        game = std::make_unique<engine::testing::GameSession>(data.path, ORVANTA_RESOURCE_DIR,
                                                              engine::testing::GameSession::Player::Returning,
                                                              false, "Scenes/Legacy/MultiHand");
        engine::Random::Default().Seed(1); // the same cards every run
        VideoPukerDataMannager::nowSpinPukerSpeedlevel = 2;
        player().Wait(0.5);
    }
    engine::SceneDriver& player() { return game->player(); }
    // The shared instance is typed as the single-hand base, so this is valid only while the
    // multi-hand screen is open.
    MutliPukerGameMainUICtrl& Screen() {
        return *dynamic_cast<MutliPukerGameMainUICtrl*>(VideoPukerGameMainUICtrl::instance.Get());
    }
    PukerListCtrl& MainRow() { return *Screen().lineCtrls.front(); }
    void Click(const std::string& relative) {
        EXPECT_TRUE(player().Click(std::string(multiHand) + "/" + relative).ok) << relative;
    }
    std::string Count() {
        return player().TextAt(std::string(multiHand) + "/HandLineCount/NowCount").value_or("");
    }

    // Declared before the session, so it is still there when the session is destroyed.
    engine::testing::TempFolder data;
    std::unique_ptr<engine::testing::GameSession> game;
};

TEST_F(MultiHandTest, TheHandCountCyclesAndIsKeptAcrossARestart) {
    Open();
    EXPECT_EQ(Count(), "5");
    // The main row makes the fifth hand; in the same way 7 hands have 6 further rows and 9 have 8.
    EXPECT_EQ(Screen()._nowUseSlaveLineCtrls.size(), 4U);
    Click("HandLineCount");
    EXPECT_EQ(Count(), "7");
    EXPECT_EQ(Screen()._nowUseSlaveLineCtrls.size(), 6U);
    Click("HandLineCount");
    EXPECT_EQ(Count(), "9");
    EXPECT_EQ(Screen()._nowUseSlaveLineCtrls.size(), 8U);
    player().Wait(0.1);
    // Ends the old session before the new one is built; assigning over it would have both alive at
    // once.
    game.reset();
    Open();
    EXPECT_EQ(Count(), "9");
    Click("HandLineCount");
    EXPECT_EQ(Count(), "5");
    // What is kept is the position in the cycle 5, 7, 9, so 0 means five hands.
    EXPECT_EQ(VideoPukerDataMannager::mulitPukerNowPlayerLineCount(), 0);
}

TEST_F(MultiHandTest, NineHandsStakeNineTimesMirrorHoldsAndPayEveryRow) {
    Open();
    // Two presses go from 5 through 7 to 9 hands.
    Click("HandLineCount");
    Click("HandLineCount");
    const std::int64_t start = PlayerGlobalData::PlayerDollarCount();
    Click("Bottom/Deal");
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), start - 20 * 9);
    player().Wait(1.6);
    EXPECT_TRUE(player().Click(MainRow().Item(0)->Owner().Path()).ok);
    const int held = MainRow().Item(0)->pukerNumber;
    // The hold must reach the other eight rows at once, card and selection alike, before the draw.
    for (const auto& row : Screen()._nowUseSlaveLineCtrls) {
        EXPECT_EQ(row->Item(0)->pukerNumber, held);
        EXPECT_TRUE(row->Item(0)->selected());
    }
    Click("Bottom/Deal");
    // Nine rows of five cards at 0.1 s each make 4.5 s, with half a second to spare.
    player().Wait(0.1 * 45 + 0.5);
    ASSERT_EQ(Screen().Phase(), VideoPukerGameMainUICtrl::RoundPhase::Ready);
    std::int64_t credit = 0;
    std::multiset<int> dealt;
    VideoPukerDataMannager::nowBreauceTimes = 1;
    const auto rows = Screen()._nowUseSlaveLineCtrls;
    // Fixed indices 0 to 7 rely on the nine hands chosen above; the main row completes the list.
    for (PukerListCtrl* row : std::vector<PukerListCtrl*>{rows[0].Get(), rows[1].Get(), rows[2].Get(),
                                                          rows[3].Get(), rows[4].Get(), rows[5].Get(),
                                                          rows[6].Get(), rows[7].Get(), &MainRow()}) {
        const int r = Screen().Rules()->GetRewardTimes(row->GetPukerNumbers());
        credit += r > 0 ? VideoPukerDataMannager::GetRewarTimesByBetTimes(r - 1) * 20 : 0;
        const auto codes = row->GetPukerNumbers();
        // The held card is left out because all nine rows share it. The remaining 9 x 4 = 36 codes
        // must differ, so the set below has to be as large as the multiset.
        dealt.insert(codes.begin() + 1, codes.end());
        EXPECT_EQ(codes[0], held);
    }
    EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), dealt.size()) << "one shoe, no code twice";
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), start - 180 + credit);
}

} // namespace
