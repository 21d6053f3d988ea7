// Many seeded rounds on the older single-hand and multi-hand screens, played by clicks with random
// coins, bet amounts, hands, holds and double-ups, kept against a ledger: the balance always equals
// its start less the stakes plus the credits, and each round's credit is what the level's rules pay
// for its rows. ORVANTA_SOAK_ROUNDS sets how many rounds (a few by default).
#include "scenes/legacy/LegacySession.h"

#include "engine/ui/Button.h"
#include "poker/legacy/screens/MutliPukerGameMainUICtrl.h"
#include "poker/legacy/views/PukerGameBottomUICtrl.h"

#include <cstdlib>
#include <random>

namespace {

// Unset gives 6 rounds. Text that is no number reads as 0, and like "0" or "-3" it is raised to 1,
// so at least one round is played.
int Rounds() {
    const char* text = std::getenv("ORVANTA_SOAK_ROUNDS");
    return text != nullptr ? std::max(std::atoi(text), 1) : 6;
}

// The parameter serves twice: it names the scene to load and the screen's object under UIRoot.
class LegacySoak : public ::testing::TestWithParam<const char*> {
protected:
    LegacySoak()
        : game(data.path, ORVANTA_RESOURCE_DIR, engine::testing::GameSession::Player::Returning, false,
               std::string("Scenes/Legacy/") + GetParam()),
          choice(20260101) {
        // Cards come from the engine's generator, while the player's decisions come from `choice`
        // with its own seed. Both seeds are fixed, so a failing round can be played again.
        engine::Random::Default().Seed(7);
        VideoPukerDataMannager::nowSpinPukerSpeedlevel = 3;
        player().Wait(0.5);
    }

    engine::SceneDriver& player() { return game.player(); }
    VideoPukerGameMainUICtrl& Screen() { return *VideoPukerGameMainUICtrl::instance; }
    std::string Path(const std::string& relative) const {
        return "Canvas/UIRoot/" + std::string(GetParam()) + "/" + relative;
    }
    void Click(const std::string& relative) { EXPECT_TRUE(player().Click(Path(relative)).ok) << relative; }
    bool Enabled(const std::string& button) {
        return player().Find(Path(button))->GetComponent<engine::Button>()->interactable;
    }
    // The distribution includes both ends, so Pick(4) gives 0 to 3.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(choice); }
    std::int64_t Balance() { return PlayerGlobalData::PlayerDollarCount(); }
    // Waits in short steps until the screen stands in `phase` with its bar open again.
    void WaitFor(VideoPukerGameMainUICtrl::RoundPhase phase) {
        // At most 200 steps of 0.1 s, about 20 s. The phase alone is not enough, since the next
        // click needs an enabled Deal button.
        for (int step = 0; step < 200 && !(Screen().Phase() == phase && Enabled("Bottom/Deal")); ++step) {
            player().Wait(0.1);
        }
        ASSERT_EQ(Screen().Phase(), phase);
    }
    // What the rules pay for every row of the round as it stands.
    std::int64_t RulesPay() {
        // The main row is paid on both screens. The cast gives null on the single-hand screen,
        // which adds no further rows.
        std::vector<PukerListCtrl*> rows{Screen().lineCtrls.front().Get()};
        if (auto* multi = dynamic_cast<MutliPukerGameMainUICtrl*>(&Screen())) {
            for (const auto& slave : multi->_nowUseSlaveLineCtrls) {
                rows.push_back(slave.Get());
            }
        }
        std::int64_t pay = 0;
        for (PukerListCtrl* row : rows) {
            // Rows of the pay table count from 1, so type 3 reads entry 2; zero or less pays
            // nothing. The sum has to be taken before a double-up, which changes the main row's
            // cards.
            const int type = Screen().Rules()->GetRewardTimes(row->GetPukerNumbers());
            if (type > 0) {
                pay += std::int64_t{VideoPukerDataMannager::GetRewarTimesByBetTimes(type - 1)} *
                       VideoPukerDataMannager::nowBreauceBet;
            }
        }
        return pay;
    }

    void ChooseBet() {
        // Wrapped in a string to compare the text; two plain char pointers would compare
        // addresses.
        if (GetParam() == std::string("MultiHand")) {
            for (int press = Pick(3); press > 0; --press) {
                Click("HandLineCount");
            }
        }
        for (int press = Pick(6); press > 0; --press) {
            Click(Pick(4) == 0 ? "Bottom/Bet5" : "Bottom/Bet1");
        }
        const auto amounts =
            VideoPukerDataMannager::pukerYazhulevelValues().value_or(std::vector<std::int64_t>{});
        // Amounts are numbered from 1, so with five amounts this picks 1 to 5.
        PukerGameBottomUICtrl::instance->IntiYaZhuText(1 + Pick(static_cast<int>(amounts.size())));
    }

    void PlayRound(std::int64_t& ledger) {
        // Tops up the balance so that long runs can go on staking. The ledger gets the same
        // 500000, or the next comparison would fail.
        if (Balance() < 200000) {
            PlayerGlobalData::AddPlayerDollarCount(500000);
            ledger += 500000;
        }
        ChooseBet();
        // Read after the bet is chosen and before Deal, which takes it from the balance at once.
        const std::int64_t stake = Screen().Stake();
        Click("Bottom/Deal");
        ledger -= stake;
        ASSERT_EQ(Balance(), ledger) << "the stake";
        WaitFor(VideoPukerGameMainUICtrl::RoundPhase::Dealt);
        PukerListCtrl& main = *Screen().lineCtrls.front();
        for (int position = 0; position < 5; ++position) {
            if (Pick(2) == 0) {
                EXPECT_TRUE(player().Click(main.Item(position)->Owner().Path()).ok);
            }
        }
        Click("Bottom/Deal");
        WaitFor(VideoPukerGameMainUICtrl::RoundPhase::Ready);
        // Taken when the round is Ready, with the final cards still lying in the rows.
        const std::int64_t pay = RulesPay();
        ledger += pay;
        ASSERT_EQ(Balance(), ledger) << "the credit is the rows' pay of " << pay;
        // The choice is drawn only while doubling is offered, and each turn goes on with a chance
        // of one in two.
        while (Screen().CanDouble() && Pick(2) == 0) {
            // Read before the click, as this is the amount at risk. It is already in the ledger
            // from the credit above.
            const std::int64_t win = VideoPukerDataMannager::nowBreauceWinDollarCount;
            Click("Bottom/Double");
            player().Wait(0.6);
            const int pick = 1 + Pick(4);
            EXPECT_TRUE(player().Click(main.Item(pick)->Owner().Path()).ok);
            player().Wait(1.2);
            const std::vector<int> codes = main.GetPukerNumbers();
            // The picked card must beat the first card by its code. With a win of 100, codes 52
            // and 91 add another 100; 91 and 52 take the credited 100 away again.
            ledger += codes[0] < codes[static_cast<std::size_t>(pick)] ? win : -win;
            ASSERT_EQ(Balance(), ledger) << "the double-up of " << win;
        }
    }

    engine::testing::TempFolder data;
    engine::testing::GameSession game;
    std::mt19937 choice;
};

TEST_P(LegacySoak, TheBalanceFollowsTheStakesAndTheRulesPays) {
    std::int64_t ledger = Balance();
    for (int round = 0; round < Rounds(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        PlayRound(ledger);
        // A fatal assertion in PlayRound or its helpers returns only from that function. Without
        // this check the following rounds would run on a ledger that no longer fits.
        if (HasFatalFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, LegacySoak, ::testing::Values("SingleHand", "MultiHand"));

} // namespace
