// Many speed bingo rounds with random taps, next-ball presses, page turns, bought time and the
// power-ups of the starting stock, kept against a ledger: the balance, gems, experience,
// jackpot and pool always equal their start plus what was credited less what was paid. In some
// rounds a blackout (a late automatic daub filling a card) meets the time offer as it shows or
// during the ready-go of bought time; every summary pays what the rules give for the cards as
// they stand when it opens.
// ORVANTA_SOAK_ROUNDS sets how many rounds (a few by default).
#include "scenes/bingo/CardsAsTheyStand.h"
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "engine/random/Random.h"

#include <cstdlib>
#include <numeric>
#include <random>

using namespace bingo_scenes;
using BingoTime::GameState;
using BingoTime::PlayerDataMannager;

namespace {

int Rounds() {
    const char* text = std::getenv("ORVANTA_SOAK_ROUNDS");
    return text != nullptr ? std::max(std::atoi(text), 1) : 4;
}

struct Ledger {
    std::int64_t coins = 0;
    std::int64_t gems = 0;
    std::int64_t experience = 0;
    std::int64_t pool = 0;
};

// What meets the round's first time offer.
enum class OfferBlackout { None, AsItShows, DuringTheReadyGo };

class Soak {
public:
    explicit Soak(SpeedBingoPlayer& bingo) : bingo(bingo), choice(20250101) {}

    void PlayRound(Ledger& ledger, OfferBlackout plan) {
        offerBlackout = plan;
        bingo.OpenBetScreen();
        const int cards = std::array{1, 2, 4, 6}[Pick(4)];
        bingo.ChooseCards(cards);
        // Gems run out over hundreds of rounds: the test tops them up and books it.
        if (PlayerGlobalData::PlayerDiamonCount() < 100) {
            PlayerGlobalData::AddPlayerDiamonCount(500);
            ledger.gems += 500;
        }
        const std::int64_t bet =
            std::int64_t{PlayerDataMannager::CardCount} * PlayerDataMannager::PerBitCardCount;
        bingo.StartRound();
        ledger.gems -= bet;
        CheckLedger(ledger, "after start");
        while (!bingo.IsOpen(summaryScreen)) {
            Act(ledger);
        }
        auto* summary = BingoTime::BingoTimeSumaryCtrl::instance.Get();
        ASSERT_NE(summary, nullptr);
        auto* round = SpeedBingoPlayer::Round();
        ASSERT_NE(round, nullptr) << "the round stands behind its summary while it fades";
        bingo_checks::ExpectSummaryPaysTheCards(*round, *summary);
        const auto& won = summary->winnings();
        ledger.coins += won.credits + std::accumulate(won.boxes.begin(), won.boxes.end(), std::int64_t{0});
        ledger.gems += won.gems;
        ledger.experience += won.experience;
        // A fifth diamond won the pool: it starts over, keeping what taps added after the win.
        if (won.pool > 0) {
            ledger.pool = PlayerDataMannager::PlayerStartGameCoinForDiamon() + ledger.pool - won.pool;
        }
        CheckLedger(ledger, "after the summary credited");
        const int level = PlayerGlobalData::PlayerCurrentLevel();
        bingo.WaitUntil(
            [summary] { return BingoTime::BingoTimeSumaryCtrl::instance && summary->ButtonsShown(); },
            30 + 4.0 * static_cast<double>(won.boxes.size()));
        if (PlayerGlobalData::PlayerCurrentLevel() > level) {
            ledger.experience = 0;
            ledger.gems += PlayerGlobalData::PlayerCurrentLevel();
        }
        ExpectPasses(bingo.player().Click(std::string(summaryScreen) + "/Content/ContinueButton"));
        bingo.player().Wait(1.2);
        CheckLedger(ledger, "after continue");
    }

    static void CheckLedger(const Ledger& ledger, const char* when) {
        EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(), ledger.coins) << when;
        EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), ledger.gems) << when;
        EXPECT_EQ(PlayerGlobalData::PlayerCurrenrExpNumber(), ledger.experience) << when;
        EXPECT_EQ(PlayerDataMannager::PlayerGameCoinForDiamon(), ledger.pool) << when;
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(choice); }

    void Act(Ledger& ledger) {
        auto& player = bingo.player();
        if (bingo.IsOpen("Canvas/UIRoot/BingoGame/ReadingUI/BounsPoolTip")) {
            bingo.DismissPoolTip();
            return;
        }
        if (bingo.IsOpen("Canvas/UIRoot/BingoGame/ReadingUI/BuyTime")) {
            if (offerBlackout != OfferBlackout::None) {
                MeetTheOfferWithABlackout(ledger);
                return;
            }
            BuyOrLeave(ledger);
            return;
        }
        auto* round = SpeedBingoPlayer::Round();
        if (round == nullptr || PlayerDataMannager::gameState != GameState::PlayIng) {
            player.Wait(0.25);
            return;
        }
        switch (Pick(6)) {
        case 0:
            ExpectPasses(player.Click(std::string(roundScreen) + "/GameContent/NextBall"));
            break;
        case 1:
            if (round->m_PanelMaxPage > 1) {
                ExpectPasses(player.Click(std::string(roundScreen) + "/GameContent/ChangeCard"));
            }
            break;
        case 2:
            TapAnywhere(ledger);
            break;
        default:
            DaubCalled(ledger);
            break;
        }
        player.Wait(0.2 + 0.1 * Pick(4));
    }

    // A tap on some cell of the page shown, good or bad.
    void TapAnywhere(Ledger& ledger) {
        auto* round = SpeedBingoPlayer::Round();
        const int first = 2 * round->m_PanelCurrentPage - 1;
        const int id = std::min(first + Pick(2), static_cast<int>(round->m_Panels.size()));
        Tap(ledger, id, Pick(25));
    }

    void DaubCalled(Ledger& ledger) {
        auto* round = SpeedBingoPlayer::Round();
        for (int id = 1; id <= static_cast<int>(round->m_Panels.size()); ++id) {
            if (round->IsPanelOnShownPage(id)) {
                if (const auto cell = SpeedBingoPlayer::CellOf(id, round->currentNumber)) {
                    Tap(ledger, id, *cell);
                }
            }
        }
    }

    // Taps a cell, booking the pool's growth when the tap was taken.
    void Tap(Ledger& ledger, int id, int cell) {
        auto* card = SpeedBingoPlayer::Card(id);
        const auto& node = card->gird()->allNewGirdNodes()[static_cast<std::size_t>(cell)];
        const bool wasOpen = !node.IsSelected();
        bingo.Tap(id, cell);
        if (wasOpen && node.IsSelected()) {
            if (PlayerDataMannager::FirstDiamondTicks()) {
                ledger.pool += 5;
            }
        }
    }

    // A blackout as the offer shows closes it; one during the ready-go of bought time gives the
    // coins back. Either way the round does not resume.
    void MeetTheOfferWithABlackout(Ledger& ledger) {
        const std::string popup = std::string(overlay) + "/BuyTime";
        const auto card = 1 + Pick(static_cast<int>(SpeedBingoPlayer::Round()->m_Panels.size()));
        const bool buyFirst = offerBlackout == OfferBlackout::DuringTheReadyGo &&
                              PlayerGlobalData::PlayerCoinCount() >= PlayerDataMannager::costBuyTime10;
        offerBlackout = OfferBlackout::None;
        if (buyFirst) {
            ExpectPasses(bingo.player().Click(popup + "/content/Buy10Btn"));
            ledger.coins -= PlayerDataMannager::costBuyTime10;
            bingo.player().Wait(0.1 * (1 + Pick(8)));
        }
        SpeedBingoPlayer::DaubByProgram(card);
        bingo.player().Wait(1);
        if (buyFirst) {
            ledger.coins += PlayerDataMannager::costBuyTime10;
        }
        EXPECT_FALSE(bingo.IsOpen(popup.c_str())) << "a blackout closes the offer";
        EXPECT_EQ(PlayerDataMannager::gameState, GameState::GameOver);
        CheckLedger(ledger, "after a blackout met the time offer");
    }

    void BuyOrLeave(Ledger& ledger) {
        const std::string popup = std::string(overlay) + "/BuyTime/content/";
        const int option = Pick(3);
        const std::int64_t coins = PlayerGlobalData::PlayerCoinCount();
        if (option == 0) {
            ExpectPasses(bingo.player().Click(popup + "CloseBtn"));
        } else {
            const std::int64_t price = option == 1 ? 1000 : 2000;
            ExpectPasses(bingo.player().Click(popup + (option == 1 ? "Buy10Btn" : "Buy20Btn")));
            if (coins >= price) {
                ledger.coins -= price;
            } else {
                // No coins: the shop cannot open in this build, so the round is closed.
                ExpectPasses(bingo.player().Click(popup + "CloseBtn"));
            }
        }
        bingo.player().Wait(0.5);
    }

    SpeedBingoPlayer& bingo;
    std::mt19937 choice;
    OfferBlackout offerBlackout = OfferBlackout::None;
};

TEST(SpeedBingoSoak, TheBooksBalanceToTheCentOverManyRounds) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    engine::Random::Default().Seed(314159);
    PlayerGlobalData::gameNowPlayLevel = 2;
    Ledger ledger{PlayerGlobalData::PlayerCoinCount(), PlayerGlobalData::PlayerDiamonCount(),
                  PlayerGlobalData::PlayerCurrenrExpNumber(), PlayerDataMannager::PlayerGameCoinForDiamon()};
    Soak soak(bingo);
    const int rounds = Rounds();
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round + 1));
        soak.PlayRound(ledger, static_cast<OfferBlackout>(round % 3));
    }
    Soak::CheckLedger(ledger, "at the end");
}

} // namespace
