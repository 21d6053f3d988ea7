// Many seeded multi-strike rounds with random coins, bet amounts, holds and double-ups, kept against a
// ledger: the balance always equals the start less the stakes plus the credits, to the cent, and each
// round's credit equals the rule pays of the levels it won. ORVANTA_SOAK_ROUNDS sets how many rounds
// (a few by default).
#include "scenes/legacy/MultiStrikeSession.h"

#include "poker/legacy/views/PukerGameBottomUICtrl.h"

#include <array>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <set>

namespace {

int Rounds() {
    const char* text = std::getenv("ORVANTA_SOAK_ROUNDS");
    return text != nullptr ? std::max(std::atoi(text), 1) : 30;
}

class MultiStrikeSoak : public MultiStrikeSession {
protected:
    MultiStrikeSoak() : choice(20261226) {
        MulitSpritePukerGameMianUICtrl::randomValue = nullptr;
        Open();
        VideoPukerDataMannager::nowSpinPukerSpeedlevel = 3;
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(choice); }

    // Steps frames until the condition holds; false after `seconds`.
    bool WaitFor(const std::function<bool()>& condition, double seconds) {
        for (double waited = 0; waited < seconds; waited += engine::SceneDriver::frameTime) {
            if (condition()) {
                return true;
            }
            player().Frames(1);
        }
        return condition();
    }

    void ChooseStake() {
        PukerGameBottomUICtrl::instance->IntiYaZhuText(1 + Pick(5));
        for (int presses = Pick(5); presses > 0; --presses) {
            Click("Bottom/Bet1");
        }
        const std::int64_t cost =
            VideoPukerDataMannager::nowBreauceBet * VideoPukerDataMannager::nowBreauceTimes;
        // A long run spends the start balance; the test tops it up and books it.
        if (Balance() < cost) {
            PlayerGlobalData::AddPlayerDollarCount(100000);
            ledger += 100000;
        }
    }

    // Plays one round to its end; the highest level dealt.
    int PlayRound() {
        const std::int64_t bet = VideoPukerDataMannager::nowBreauceBet;
        Click("Bottom/Deal");
        ledger -= bet * VideoPukerDataMannager::nowBreauceTimes;
        EXPECT_EQ(Balance(), ledger) << "after the stake";
        int reached = 0;
        while (true) {
            EXPECT_TRUE(
                WaitFor([this] { return NowPhase() == Phase::Dealt || NowPhase() == Phase::Ready; }, 20));
            if (NowPhase() == Phase::Ready) {
                return reached;
            }
            reached = Screen()._nowUseLineIndex;
            for (int position = 0; position < 5; ++position) {
                if (Pick(2) == 0) {
                    Tap(reached, position);
                }
            }
            Click("Bottom/Deal");
            EXPECT_TRUE(WaitFor([this] { return NowPhase() != Phase::Drawing; }, 5));
        }
    }

    // What the round's levels pay by the rules, checked against one shoe.
    std::int64_t RulePays(int reached, std::int64_t bet) {
        std::int64_t pays = 0;
        std::set<int> dealt;
        for (int level = 0; level <= reached; ++level) {
            const auto codes = Row(level).GetPukerNumbers();
            dealt.insert(codes.begin(), codes.end());
            const int r = Screen().Rules()->GetRewardTimes(codes);
            if (r > 0) {
                pays += VideoPukerDataMannager::GetMulitSpriteWin(
                    bet, VideoPukerDataMannager::GetRewarTimesByBetTimes(r - 1), level);
            }
        }
        EXPECT_EQ(dealt.size(), 5U * static_cast<size_t>(reached + 1)) << "no card twice in one round";
        return pays;
    }

    void MaybeDoubleUp() {
        while (Screen().CanDouble() && Pick(3) == 0) {
            const std::int64_t win = VideoPukerDataMannager::nowBreauceWinDollarCount;
            Click("Bottom/Double");
            player().Wait(0.6);
            const int pick = 1 + Pick(4);
            Tap(0, pick);
            player().Wait(1.2);
            const auto codes = Row(0).GetPukerNumbers();
            ledger += codes[0] < codes[static_cast<size_t>(pick)] ? win : -win;
            EXPECT_EQ(Balance(), ledger) << "after a double-up";
        }
    }

    std::mt19937 choice;
    std::int64_t ledger = 0;
};

TEST_F(MultiStrikeSoak, TheBalanceFollowsStakesAndRulePaysToTheCent) {
    ledger = Balance();
    std::array<int, 4> reachedCount{};
    int lossesNotRidden = 0;
    for (int round = 0; round < Rounds(); ++round) {
        ChooseStake();
        const std::int64_t bet = VideoPukerDataMannager::nowBreauceBet;
        const int reached = PlayRound();
        ++reachedCount[static_cast<size_t>(reached)];
        const bool lost = VideoPukerDataMannager::nowBreauceWinTimesIndex == -1;
        lossesNotRidden += lost && reached < MulitSpritePukerGameMianUICtrl::TopLevel ? 1 : 0;
        const std::int64_t pays = RulePays(reached, bet);
        EXPECT_EQ(VideoPukerDataMannager::nowBreauceWinDollarCount, pays) << "round " << round;
        ledger += pays;
        ASSERT_EQ(Balance(), ledger) << "round " << round;
        MaybeDoubleUp();
    }
    const int rides = SoundCount("freeride");
    std::cout << "levels reached 0/1/2/3: " << reachedCount[0] << "/" << reachedCount[1] << "/"
              << reachedCount[2] << "/" << reachedCount[3] << "; free rides " << rides << " of "
              << rides + lossesNotRidden << " losses below the top\n";
}

} // namespace
