// Pictures of the speed bingo screens at 1334 x 750, kept in <build>/render-checks for a person
// to look at; the checks only make sure each was drawn and is not blank.
#include "scenes/bingo/BingoPictures.h"

#include "engine/random/Random.h"

using namespace bingo_scenes;

namespace {

TEST(SpeedBingoScreens, TheBetScreenRoundsTimeOutOfferAndSummary) {
    for (const int cards : {1, 2, 4, 6}) {
        TempFolder data;
        SpeedBingoPlayer bingo(data.path);
        engine::Random::Default().Seed(static_cast<std::uint64_t>(cards));
        bingo.OpenBetScreen();
        bingo.player().Wait(2);
        bingo.ChooseCards(cards);
        bingo.player().Wait(0.3);
        EXPECT_GT(Shoot(bingo, "bingo-bet-" + std::to_string(cards)), 50);
        bingo.StartRound();
        for (int ball = 0; ball < 12; ++ball) {
            bingo.PlayOneBall();
        }
        EXPECT_GT(Shoot(bingo, "bingo-round-" + std::to_string(cards)), 50);
        if (cards != 2) {
            continue;
        }
        bingo.WaitUntil(
            [] { return BingoTime::PlayerDataMannager::gameState == BingoTime::GameState::GameOver; }, 75);
        bingo.player().Wait(3.5);
        EXPECT_GT(Shoot(bingo, "bingo-time-out"), 50);
        ExpectPasses(bingo.player().Click(std::string(overlay) + "/BuyTime/content/CloseBtn"));
        bingo.player().Wait(6);
        EXPECT_GT(Shoot(bingo, "bingo-summary"), 50);
    }
}

} // namespace
