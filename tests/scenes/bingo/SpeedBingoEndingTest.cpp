// How a speed round ends, played in the real game: it ends once, a blackout closes the time
// offer, and the summary pays every line and bingo the cards hold when it opens.
#include "scenes/bingo/CardsAsTheyStand.h"
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "engine/random/Random.h"
#include "platform/SandboxStore.h"
#include "platform/StandInMode.h"

using namespace bingo_scenes;
using BingoTime::GameState;
using BingoTime::ItemType;
using BingoTime::PlayerDataMannager;

namespace {

void RunOutOfTime(SpeedBingoPlayer& bingo) {
    auto* round = SpeedBingoPlayer::Round();
    round->m_GameUseTime = round->m_GameCanUseTime - 0.2;
    bingo.WaitUntil([] { return PlayerDataMannager::gameState == GameState::GameOver; }, 1);
}

BingoTime::BingoTimeSumaryCtrl* WaitForSummary(SpeedBingoPlayer& bingo, double seconds) {
    bingo.WaitUntil([&bingo] { return bingo.IsOpen(summaryScreen); }, seconds);
    return bingo.IsOpen(summaryScreen) ? BingoTime::BingoTimeSumaryCtrl::instance.Get() : nullptr;
}

// A second card's blackout after the first one ended the round, but before the summary, is
// paid: the summary counts both.
TEST(SpeedBingoEnding, ASecondBlackoutBeforeTheSummaryIsCounted) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    engine::Random::Default().Seed(2024);
    SpeedBingoPlayer::SetStocks({}, 0);
    bingo.OpenBetScreen();
    bingo.ChooseCards(2);
    bingo.StartRound();
    bingo.player().Wait(1.5);
    // Card 2 one cell short, with an automatic daub on its way to that cell.
    SpeedBingoPlayer::DaubByProgram(2, 1);
    SpeedBingoPlayer::Card(2)->AutoDeleaySelect(ItemType::AutoSelect1, 1, nullptr, false);
    SpeedBingoPlayer::DaubByProgram(1);
    ASSERT_EQ(PlayerDataMannager::gameState, GameState::GameOver);
    bingo.player().Wait(1.2);
    ASSERT_EQ(bingo_checks::CompleteLines(*SpeedBingoPlayer::Card(2)), BingoTime::BingoTimeGird::lineCount);
    auto* screen = WaitForSummary(bingo, 6);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->winnings().bingos, 26);
    EXPECT_EQ(screen->winnings().gems, 26 * PlayerDataMannager::PerBitCardCount);
    bingo_checks::ExpectSummaryPaysTheCards(*SpeedBingoPlayer::Round(), *screen);
}

// A rocket bought after the time-out, whose purchase is answered just before a blackout's summary
// is due: the summary waits for the sweep and pays the rocket's line.
TEST(SpeedBingoEnding, ARocketAnsweredJustBeforeABlackoutsSummaryIsPaid) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    SpeedBingoPlayer::SetStocks({}, 0);
    SandboxStore::instance().SetMode(StandInMode::Scripted);
    bingo.OpenBetScreen();
    bingo.ChooseCards(2);
    bingo.StartRound();
    bingo.player().Wait(1.5);
    RunOutOfTime(bingo);
    bingo.player().Wait(3.1);
    ExpectPasses(bingo.player().Click(std::string(overlay) + "/HuoJianEffect/HuoJian"));
    ExpectPasses(bingo.player().Click(std::string(overlay) + "/BuyHuoJian/content/Buy"));
    SpeedBingoPlayer::DaubByProgram(1);
    const int lines = bingo_checks::CompleteLines(*SpeedBingoPlayer::Card(2));
    bingo.player().Wait(5.5);
    ASSERT_FALSE(bingo.IsOpen(summaryScreen));
    ASSERT_TRUE(SandboxStore::instance().AnswerPayment(true));
    auto* screen = WaitForSummary(bingo, 4);
    ASSERT_NE(screen, nullptr);
    EXPECT_GT(bingo_checks::CompleteLines(*SpeedBingoPlayer::Card(2)), lines) << "the sweep is done";
    bingo_checks::ExpectSummaryPaysTheCards(*SpeedBingoPlayer::Round(), *screen);
}

enum class Moment { BeforeTheOffer, WhileTheOfferShows, DuringTheReadyGo };

struct BlackoutCase {
    const char* name;
    Moment moment;
};

class SpeedBingoBlackoutAfterTimeOut : public ::testing::TestWithParam<BlackoutCase> {};

// A blackout after the time-out closes the offer of more time, and a purchase of time that finds
// the round over takes no coins; the summary follows as after any blackout.
TEST_P(SpeedBingoBlackoutAfterTimeOut, TimeCannotBeBoughtForARoundThatHitItsBlackout) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    SpeedBingoPlayer::SetStocks({}, 0);
    bingo.OpenBetScreen();
    bingo.ChooseCards(1);
    bingo.StartRound();
    bingo.player().Wait(1.5);
    const std::int64_t balance = PlayerGlobalData::PlayerCoinCount();
    ASSERT_GE(balance, PlayerDataMannager::costBuyTime10);
    RunOutOfTime(bingo);
    const std::string popup = std::string(overlay) + "/BuyTime";
    switch (GetParam().moment) {
    case Moment::BeforeTheOffer:
        bingo.player().Wait(1);
        SpeedBingoPlayer::DaubByProgram(1);
        bingo.player().Wait(2.5);
        break;
    case Moment::WhileTheOfferShows:
        bingo.player().Wait(3.1);
        ASSERT_TRUE(bingo.IsOpen(popup.c_str()));
        SpeedBingoPlayer::DaubByProgram(1);
        bingo.player().Frames(1);
        break;
    case Moment::DuringTheReadyGo:
        bingo.player().Wait(3.1);
        ExpectPasses(bingo.player().Click(popup + "/content/Buy10Btn"));
        bingo.player().Wait(0.3);
        SpeedBingoPlayer::DaubByProgram(1);
        bingo.player().Wait(1);
        break;
    }
    EXPECT_FALSE(bingo.IsOpen(popup.c_str())) << "a blackout closes the offer";
    EXPECT_FALSE(bingo.IsOpen((std::string(overlay) + "/HuoJianEffect/HuoJian").c_str()));
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::GameOver) << "the round does not resume";
    EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(), balance) << "no coins for time the round cannot use";
    auto* screen = WaitForSummary(bingo, 6);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->winnings().bingos, 13);
    bingo_checks::ExpectSummaryPaysTheCards(*SpeedBingoPlayer::Round(), *screen);
}

INSTANTIATE_TEST_SUITE_P(Moments, SpeedBingoBlackoutAfterTimeOut,
                         ::testing::Values(BlackoutCase{"BeforeTheOffer", Moment::BeforeTheOffer},
                                           BlackoutCase{"WhileTheOfferShows", Moment::WhileTheOfferShows},
                                           BlackoutCase{"DuringTheReadyGo", Moment::DuringTheReadyGo}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
