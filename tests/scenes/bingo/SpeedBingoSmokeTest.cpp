/*
 * Drives speed bingo through a SpeedBingoPlayer from the bet screen into a round, leaving
 * screenshots and console output for a person to read. Both tests open the bet screen, choose
 * cards and start the round in that order, and stop if no round object exists. One then plays on
 * to the closing screens; the other traces thirty turns ball by ball.
 */
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "engine/backend/Screenshot.h"
#include "support/LogCapture.h"

using namespace bingo_scenes;

TEST(SpeedBingoSmoke, BetScreenOpensAndARoundStarts) {
    TempFolder data;
    // Built before the player, so the capture is already in place while the session starts.
    engine::testing::LogCapture log;
    SpeedBingoPlayer bingo(data.path);
    bingo.OpenBetScreen();
    engine::SaveScreenshot(bingo.session().engine(), "/tmp/shot-bet.png");
    EXPECT_TRUE(bingo.IsOpen(betScreen));
    bingo.ChooseCards(4);
    bingo.StartRound();
    EXPECT_TRUE(bingo.IsOpen(roundScreen));
    auto* round = SpeedBingoPlayer::Round();
    ASSERT_NE(round, nullptr);
    for (int i = 0; i < 10; ++i) {
        bingo.DaubCalledBall();
        bingo.player().Wait(0.3);
    }
    engine::SaveScreenshot(bingo.session().engine(), "/tmp/shot-round.png");
    bingo.player().Wait(90);
    engine::SaveScreenshot(bingo.session().engine(), "/tmp/shot-timeout.png");
    bingo.player().Click(std::string(overlay) + "/BuyTime/content/CloseBtn");
    bingo.player().Wait(3);
    engine::SaveScreenshot(bingo.session().engine(), "/tmp/shot-summary.png");
    std::cout << log.Text() << std::endl;
}

TEST(SpeedBingoSmoke, Daubs) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    bingo.OpenBetScreen();
    bingo.ChooseCards(2);
    bingo.StartRound();
    auto* round = SpeedBingoPlayer::Round();
    ASSERT_NE(round, nullptr);
    for (int i = 0; i < 30; ++i) {
        const int ball = round->currentNumber;
        auto c1 = SpeedBingoPlayer::CellOf(1, ball);
        auto c2 = SpeedBingoPlayer::CellOf(2, ball);
        // The test is for presence, not value: a cell at index 0 prints 0, and -1 means no cell
        // was found.
        std::cout << "ball " << ball << " c1 " << (c1 ? *c1 : -1) << " c2 " << (c2 ? *c2 : -1) << " state "
                  << static_cast<int>(BingoTime::PlayerDataMannager::gameState) << std::endl;
        // When no daub is made, NextBall is pressed instead, so a turn without a match still moves
        // on.
        if (!bingo.DaubCalledBall()) {
            bingo.player().Click(std::string(roundScreen) + "/GameContent/NextBall");
        }
        bingo.player().Wait(0.3);
        std::cout << "  after: " << round->currentNumber << " xp " << PlayerGlobalData::getXpForNowBureau
                  << std::endl;
    }
}
