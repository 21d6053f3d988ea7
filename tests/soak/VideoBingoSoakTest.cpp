// Many video bingo rounds with auto-daub, extra-ball items, bought balls and answered rockets,
// kept against a ledger: the balance and gems always equal their start plus what the summaries
// credited less the stakes, and the win-planning counters stay in range. Some rounds end with a
// rocket answered in the last seconds of the clock, some with End pressed right after the last
// call; every summary pays what the rules give for the cards as they stand when it opens.
// ORVANTA_SOAK_ROUNDS sets how many rounds (a few by default).
#include "scenes/bingo/CardsAsTheyStand.h"
#include "scenes/bingo/VideoBingoPlayer.h"

#include "bingo/summary/BingoTimeSumaryCtrl.h"
#include "bingo/video/BingoCountManager.h"
#include "platform/SandboxStore.h"
#include "platform/StandInMode.h"

#include <cstdlib>
#include <numeric>
#include <random>

using namespace video_scenes;
using BingoTime::BingoCountManager;
using BingoTime::GameState;
using BingoTime::PlayerDataMannager;

namespace {

// Unset gives 3 rounds, enough for each Finish to come up once. Text that atoi reads as zero or
// less, such as "abc", "0" or "-5", is raised to one round, so the soak never passes without
// playing.
int Rounds() {
    const char* text = std::getenv("ORVANTA_SOAK_ROUNDS");
    return text != nullptr ? std::max(std::atoi(text), 1) : 3;
}

// The balances the game ought to show. It starts as a copy of the real ones and is then moved only
// by PlayRound, so a change PlayRound did not expect shows up as a mismatch.
struct Ledger {
    std::int64_t coins = 0;
    std::int64_t gems = 0;
};

// How the round is brought to its end.
enum class Finish { AfterTheOffers, RocketInTheLastSeconds, EndAfterTheLastCall };

class Soak {
public:
    explicit Soak(VideoBingoPlayer& bingo) : bingo(bingo), choice(20251226) {}

    // Changes the ledger in step with the game: top-up, stake, winnings, then level gems. A failed
    // ASSERT in a helper leaves only that helper, so the round may play on; the test's loop stops
    // afterwards.
    void PlayRound(Ledger& ledger, Finish finish) {
        if (!bingo.IsOpen(betScreen)) {
            bingo.OpenBetScreen();
        }
        bingo.ChooseCards(std::array{1, 2, 4, 6}[Pick(4)]);
        // The gift must be entered on both sides: 80 gems become 580, and the ledger rises by the
        // same 500.
        if (PlayerGlobalData::PlayerDiamonCount() < 100) {
            PlayerGlobalData::AddPlayerDiamonCount(500);
            ledger.gems += 500;
        }
        // Taken after the cards are chosen, because the stake depends on their count. The count is
        // widened first so that the product is computed in 64 bits.
        const std::int64_t bet =
            std::int64_t{PlayerDataMannager::CardCount} * PlayerDataMannager::PerBitCardCount;
        bingo.StartRound();
        ledger.gems -= bet;
        CheckLedger(ledger, "after start");
        PlaceExtraBalls();
        switch (finish) {
        case Finish::AfterTheOffers:
            bingo.WaitForRunOut();
            // Two separate draws, so a round may take the rocket, the balls, both or neither.
            if (Pick(2) == 0) {
                BuyRocket();
            }
            if (Pick(2) == 0) {
                BuyBalls();
            }
            break;
        case Finish::RocketInTheLastSeconds:
            RocketInTheLastSeconds();
            break;
        case Finish::EndAfterTheLastCall:
            bingo.WaitUntil([] { return VideoBingoPlayer::Round()->caller().IsUsedUp(); }, 200);
            // Waits 0 to 1.5 in steps of 0.1, so that End lands at different moments after the
            // last call.
            bingo.player().Wait(0.1 * Pick(16));
            break;
        }
        // The round may already have ended by itself or through the rocket path, so End is pressed
        // only while it is still playing.
        if (PlayerDataMannager::gameState == GameState::PlayIng) {
            ExpectPasses(bingo.player().Click(At(hud, "GameTime/EndButton")));
        }
        bingo.WaitUntil([this] { return bingo.IsOpen(summary); }, 60);
        auto* screen = BingoTime::BingoTimeSumaryCtrl::instance.Get();
        ASSERT_NE(screen, nullptr);
        CheckTheCards(*screen);
        const auto& won = screen->winnings();
        // The int64 start value makes accumulate add in 64 bits. Credits of 100 with boxes of 20
        // and 30 enter 150 coins.
        ledger.coins += won.credits + std::accumulate(won.boxes.begin(), won.boxes.end(), std::int64_t{0});
        ledger.gems += won.gems;
        // Read before the wait below, during which the level may rise.
        const int level = PlayerGlobalData::PlayerCurrentLevel();
        // The limit grows with the boxes: three of them allow 30 + 12 = 42. The instance is tested
        // first, so the screen pointer is not followed once the summary is gone.
        bingo.WaitUntil(
            [screen] { return BingoTime::BingoTimeSumaryCtrl::instance && screen->ButtonsShown(); },
            30 + 4.0 * static_cast<double>(won.boxes.size()));
        // Going from level 4 to level 5 enters 5 gems, the number of the level reached.
        if (PlayerGlobalData::PlayerCurrentLevel() > level) {
            ledger.gems += PlayerGlobalData::PlayerCurrentLevel();
        }
        CheckLedger(ledger, "after the summary credited");
        ExpectPasses(bingo.player().Click(At(summary, "Content/ContinueButton")));
        bingo.player().Wait(1.2);
        CheckCounters();
    }

    static void CheckLedger(const Ledger& ledger, const char* when) {
        EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(), ledger.coins) << when;
        EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), ledger.gems) << when;
    }

    // The reward count may equal its maximum, but the diamond count must stay below the slot
    // count: with 10 slots, 0 to 9 pass.
    static void CheckCounters() {
        EXPECT_GE(BingoCountManager::playTotalCardCount(), 0);
        EXPECT_GE(BingoCountManager::playRewardCardCount(), 0);
        EXPECT_LE(BingoCountManager::playRewardCardCount(), BingoCountManager::maxRewardCardCount);
        EXPECT_GE(PlayerDataMannager::playerGameDiamonCount(), 0);
        EXPECT_LT(PlayerDataMannager::playerGameDiamonCount(), PlayerDataMannager::poolDiamondSlots);
    }

private:
    // Gives 0 to n - 1, so n must be at least 1. Each call advances the shared generator, so
    // adding or removing one changes the later picks.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(choice); }

    // Extra-ball items on a few open cells; auto-daub takes them when their numbers come.
    void PlaceExtraBalls() {
        auto* live = VideoBingoPlayer::Round();
        ASSERT_NE(live, nullptr);
        // These are three tries, not three items: a cell already daubed or holding an item is
        // passed over, so fewer may be placed.
        for (int i = 0; i < 3; ++i) {
            // Card numbers start at 1, hence the added one.
            auto* card = VideoBingoPlayer::Card(1 + Pick(static_cast<int>(live->m_Panels.size())));
            auto& cells = card->gird()->allNewGirdNodes();
            auto& cell = cells[static_cast<std::size_t>(Pick(static_cast<int>(cells.size())))];
            if (!cell.IsSelected() && cell.itemType == BingoTime::ItemType::None) {
                cell.SetNodeItemType(BingoTime::ItemType::AddBall_1, false);
            }
        }
    }

    // The summary has just opened, with the round's cards still behind it: auto-daub has daubed
    // every called number, and the summary pays the cards' lines.
    static void CheckTheCards(const BingoTime::BingoTimeSumaryCtrl& screen) {
        auto* live = VideoBingoPlayer::Round();
        ASSERT_NE(live, nullptr) << "the round stands behind its summary while it fades";
        for (int number : live->caller().ShowedNumbers()) {
            for (const auto& panel : live->m_Panels) {
                EXPECT_TRUE(panel->GetNodesByNumber(number, false).empty())
                    << number << " left undaubed on card " << panel->PanalId;
            }
        }
        bingo_checks::ExpectSummaryPaysTheCards(*live, screen);
    }

    // A rocket answered with about a second on the clock: its sweep outlasts the clock, or End is
    // pressed while it sweeps.
    void RocketInTheLastSeconds() {
        bingo.WaitForRunOut();
        // From 0.2 to 1.2 seconds.
        const double left = 0.2 + 0.2 * Pick(6);
        bingo.WaitUntil(
            [left] {
                // The state is tested first, so the round is looked up only while it is playing.
                return PlayerDataMannager::gameState != GameState::PlayIng ||
                       VideoBingoPlayer::Round()->SecondsLeft() < left;
            },
            50);
        if (!bingo.IsOpen(At(overlay, "HuoJianEffect/HuoJian"))) {
            return;
        }
        ExpectPasses(bingo.player().Click(At(overlay, "HuoJianEffect/HuoJian")));
        ExpectPasses(bingo.player().Click(At(overlay, "BuyHuoJian/content/Buy")));
        bingo.player().Wait(0.1 * Pick(5));
        ASSERT_TRUE(SandboxStore::instance().AnswerPayment(true));
        if (Pick(2) == 0) {
            bingo.player().Wait(0.1 * Pick(10));
            // Checked again because the round can end during the wait just above.
            if (PlayerDataMannager::gameState == GameState::PlayIng) {
                ExpectPasses(bingo.player().Click(At(hud, "GameTime/EndButton")));
            }
        }
    }

    // Nothing is entered in the ledger for this purchase, so the next check fails if it moved
    // coins or gems.
    void BuyRocket() {
        if (!bingo.IsOpen(At(overlay, "HuoJianEffect/HuoJian"))) {
            return;
        }
        ExpectPasses(bingo.player().Click(At(overlay, "HuoJianEffect/HuoJian")));
        ExpectPasses(bingo.player().Click(At(overlay, "BuyHuoJian/content/Buy")));
        bingo.player().Wait(0.5);
        // Approved two times in three on average; a refusal is a valid outcome too.
        SandboxStore::instance().AnswerPayment(Pick(3) != 0);
        bingo.player().Wait(4);
    }

    void BuyBalls() {
        bingo.WaitUntil([this] { return bingo.IsOpen(At(hud, "Ball/AddBallOffer")); }, 5);
        if (!bingo.IsOpen(At(hud, "Ball/AddBallOffer"))) {
            return;
        }
        ExpectPasses(bingo.player().Click(At(hud, "Ball/AddBallOffer")));
        bingo.player().Wait(0.4);
        ExpectPasses(bingo.player().Click(At(overlay, "BuyAddBall/content/Buy")));
        bingo.player().Wait(0.5);
        if (SandboxStore::instance().AnswerPayment(Pick(3) != 0)) {
            bingo.player().Wait(2.5);
        }
        // The window can still be open here, for instance after a refusal, and is then closed
        // through its own button.
        if (bingo.IsOpen(At(overlay, "BuyAddBall"))) {
            ExpectPasses(bingo.player().Click(At(overlay, "BuyAddBall/content/NoBuy")));
        }
        // PlayRound has already waited for one run-out; this second wait lets any further calls
        // finish before End is pressed.
        bingo.WaitForRunOut();
    }

    VideoBingoPlayer& bingo;
    // The fixed seed repeats the same picks on every run with the same standard library.
    std::mt19937 choice;
};

TEST(VideoBingoSoak, TheBooksBalanceOverManyRounds) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    SandboxStore::instance().SetMode(StandInMode::Scripted);
    // The engine's generator is separate from the one in Soak, so it needs its own fixed seed for
    // a failing run to be repeated.
    engine::Random::Default().Seed(271828);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
    Ledger ledger{PlayerGlobalData::PlayerCoinCount(), PlayerGlobalData::PlayerDiamonCount()};
    Soak soak(bingo);
    const int rounds = Rounds();
    // Stops after the first failing round, since a ledger that is off would make the later checks
    // fail as well.
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        // The cast relies on Finish having exactly three values numbered from 0; a new one needs
        // the 3 changed as well.
        soak.PlayRound(ledger, static_cast<Finish>(round % 3));
    }
    Soak::CheckLedger(ledger, "at the end");
}

} // namespace
