/*
 * Plays two speed bingo rounds through the real screens, one with two cards up to the summary and
 * back, the other to a full card. CallBall fixes which ball comes next, so a test can daub chosen
 * cells although the draws are random. Each round collects its winnings in the NowBureau totals,
 * and the summary moves them into the player's stored balances as it opens. The tests therefore
 * read those totals between the end of play and the summary, and compare the balances afterwards.
 */
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "app/data/PrefsKeys.h"
#include "engine/random/Random.h"

#include <numeric>

using namespace bingo_scenes;
using BingoTime::GameState;
using BingoTime::PlayerDataMannager;

namespace {

// Matches by substring, so an entry that merely contains the name counts too. Callers take the
// number before and after an action and compare the difference.
std::size_t Count(const std::vector<std::string>& sounds, std::string_view name) {
    return static_cast<std::size_t>(
        std::count_if(sounds.begin(), sounds.end(),
                      [name](const std::string& entry) { return entry.find(name) != std::string::npos; }));
}

// Calls `ball` next: the called ball is daubed where it is held, else next ball is pressed.
void CallBall(SpeedBingoPlayer& bingo, int ball) {
    // A daub's diamond shows the bonus-pool tip half a second later; it is closed first.
    bingo.player().Wait(0.55);
    bingo.DismissPoolTip();
    // The pool must be narrowed before the daub or the press below, because that action is what
    // draws the next ball. With one number in the pool the draw can only be that number.
    SpeedBingoPlayer::Steer({ball});
    if (!bingo.DaubCalledBall()) {
        ExpectPasses(bingo.player().Click(std::string(roundScreen) + "/GameContent/NextBall"));
    }
    bingo.player().Frames(2);
    bingo.DismissPoolTip();
    // A failure here leaves only this helper; the calling test runs on.
    ASSERT_EQ(SpeedBingoPlayer::Round()->currentNumber, ball);
}

// Keeps the order of card a's list and returns an empty vector when the cards have nothing in
// common, so a caller must check before taking front().
std::vector<int> Shared(int a, int b) {
    std::vector<int> shared;
    for (int n : SpeedBingoPlayer::Card(a)->panelDontUseNumbers()) {
        const auto& other = SpeedBingoPlayer::Card(b)->panelDontUseNumbers();
        if (std::find(other.begin(), other.end(), n) != other.end()) {
            shared.push_back(n);
        }
    }
    return shared;
}

// Returns the lowest number that is not open on card 1 or 2. CellOf skips daubed cells, so a
// number already daubed qualifies as well. Two cards of 25 cells cover at most 50 of the 75
// numbers, so the -1 is not reached in a two-card round.
int NotOnAnyCard() {
    for (int n = 1; n <= 75; ++n) {
        if (!SpeedBingoPlayer::CellOf(1, n) && !SpeedBingoPlayer::CellOf(2, n)) {
            return n;
        }
    }
    return -1;
}

TEST(SpeedBingoRound, ATwoCardRoundFromTheBetScreenToTheSummaryAndBack) {
    // Declared before the player so that it is destroyed after it: the game still uses the folder
    // until then.
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    // The player's constructor has already seeded with 1 and run the lobby for some seconds.
    // Seeding again here, before the round opens, gives this test draws of its own.
    engine::Random::Default().Seed(4242);
    auto& player = bingo.player();
    SpeedBingoPlayer::SetStocks({}, 0);
    bingo.OpenBetScreen();
    bingo.ChooseCards(2);
    ExpectPasses(player.ExpectText(std::string(betScreen) + "/YaZhuTip/UseCount/Count", "1"));
    ExpectPasses(player.ExpectText(std::string(betScreen) + "/YaZhuTip/UseCarList/TotalBet", "2"));

    // Start pays the bet and counts the paid round.
    const std::int64_t balance = PlayerGlobalData::PlayerCoinCount();
    bingo.PressStart();
    // Two cards at a bet of 1 cost 2 gems, which leaves 18 of the 20 held before.
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), 18);
    EXPECT_EQ(PlayerGlobalData::playerNowPlayTime(), 1);
    player.Wait(1.2);
    EXPECT_FALSE(bingo.IsOpen(betScreen)) << "the bet screen closes a second after the round opens";

    // The first round shows the rules, then the count-in, then the first ball.
    player.Wait(2.6);
    ExpectPasses(player.ExpectActive("Canvas/UIRoot/MessageBoxBingoTip", true));
    ExpectPasses(player.ExpectText("Canvas/UIRoot/MessageBoxBingoTip/Content/Tile", "Speed Bingo"));
    ExpectPasses(player.Click("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok"));
    player.Wait(0.5);
    ExpectPasses(player.ExpectActive(std::string(overlay) + "/All/Read123", true));
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::Init);
    bingo.WaitUntil([] { return PlayerDataMannager::gameState == GameState::PlayIng; }, 4);
    auto* round = SpeedBingoPlayer::Round();
    ASSERT_NE(round, nullptr);
    EXPECT_GT(round->currentNumber, 0);

    // A ball two cards hold moves on only when the second has daubed it.
    const std::vector<int> shared = Shared(1, 2);
    // Guards the front() calls below, which need at least one shared number.
    ASSERT_FALSE(shared.empty());
    CallBall(bingo, shared.front());
    // Tapped card by card, since DaubCalledBall would daub both cards in one go and hide the state
    // in between.
    bingo.Tap(1, *SpeedBingoPlayer::CellOf(1, shared.front()));
    EXPECT_EQ(round->currentNumber, shared.front());
    bingo.Tap(2, *SpeedBingoPlayer::CellOf(2, shared.front()));
    EXPECT_NE(round->currentNumber, shared.front());

    // With the called ball on a card, a wrong tap and a next-ball press each cost 3 s.
    const int held = SpeedBingoPlayer::Card(1)->panelDontUseNumbers().front();
    CallBall(bingo, held);
    // Takes the last open number while the called one is the first, so the tap lands on an
    // undaubed cell with a different number.
    const int wrongCell =
        *SpeedBingoPlayer::CellOf(1, SpeedBingoPlayer::Card(1)->panelDontUseNumbers().back());
    const std::size_t badDaubs = Count(bingo.session().SoundsPlayed(), "bad_daub");
    double used = round->m_GameUseTime;
    bingo.Tap(1, wrongCell);
    // At least 3 rather than exactly 3, because the frame that follows the tap also adds to the
    // used time.
    EXPECT_GE(round->m_GameUseTime - used, 3.0);
    // A fresh starting value, so that the tap's penalty is not counted again for the press.
    used = round->m_GameUseTime;
    ExpectPasses(player.Click(std::string(roundScreen) + "/GameContent/NextBall"));
    EXPECT_GE(round->m_GameUseTime - used, 3.0);
    EXPECT_EQ(round->currentNumber, held) << "the press is refused";
    EXPECT_EQ(Count(bingo.session().SoundsPlayed(), "bad_daub"), badDaubs + 2);
    // A ball no card holds: the press is taken.
    const int none = NotOnAnyCard();
    CallBall(bingo, none);
    ExpectPasses(player.Click(std::string(roundScreen) + "/GameContent/NextBall"));
    player.Frames(1);
    EXPECT_NE(round->currentNumber, none);

    // Row 0, the diagonal from the bottom left and the corners of card 1.
    for (int cell : {0, 5, 10, 15, 20, 6, 18, 24, 4}) {
        // Cells are numbered by column, five to each: 0, 5, 10, 15 and 20 form row 0, 0, 6, 12, 18
        // and 24 the diagonal, and 0, 4, 20 and 24 the corners. Cell 12, the centre, is left out
        // because it counts as daubed without a call.
        const int number = SpeedBingoPlayer::NumbersAt(1, {cell}).front();
        // Earlier calls, or balls drawn between the steered ones, may have daubed this cell
        // already.
        if (!SpeedBingoPlayer::CellOf(1, number)) {
            continue;
        }
        CallBall(bingo, number);
        bingo.DaubCalledBall();
        player.Frames(2);
    }
    const auto lines = SpeedBingoPlayer::Card(1)->GetBingShapeByState(BingoTime::ItemState::Selected);
    const auto has = [&lines](int line) {
        return std::find(lines.begin(), lines.end(), BingoTime::BingoTimeGird::Lines()[line]) != lines.end();
    };
    EXPECT_TRUE(has(0)) << "the corners";
    EXPECT_TRUE(has(2)) << "the diagonal";
    EXPECT_TRUE(has(4)) << "row 0";
    // A lower bound, since the other balls daubed on the way can complete further lines.
    EXPECT_GE(SpeedBingoPlayer::Card(1)->bingoCount(), 3);

    // The clock runs out: the tip, then the offer; 10 s bought with coins.
    bingo.WaitUntil([] { return PlayerDataMannager::gameState == GameState::GameOver; }, 75);
    ExpectPasses(player.ExpectActive(std::string(overlay) + "/GameOverTip", true));
    player.Wait(3.1);
    ExpectPasses(player.ExpectActive(std::string(overlay) + "/HuoJianEffect/HuoJian", true));
    ExpectPasses(player.ExpectActive(std::string(roundScreen) + "/GameContent/NextBall", false));
    ExpectPasses(player.ExpectActive(std::string(overlay) + "/BuyTime", true));
    // The coin balance from before Start still holds here: the bet was paid in gems, and the
    // round's coins are not credited until the summary.
    ExpectPasses(
        player.ExpectText(std::string(overlay) + "/BuyTime/content/CoinText", std::to_string(balance)));
    ExpectPasses(player.Click(std::string(overlay) + "/BuyTime/content/Buy10Btn"));
    EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(), balance - 1000);
    ExpectPasses(player.ExpectActive(std::string(overlay) + "/All/ReadGo", true));
    bingo.WaitUntil([] { return PlayerDataMannager::gameState == GameState::PlayIng; }, 1.2);
    player.Frames(1);
    ExpectPasses(player.ExpectText(std::string(hud) + "/GameTime/Time", "00:10"));

    // The second time-out offers nothing: the summary follows 3 s later.
    bingo.WaitUntil([] { return PlayerDataMannager::gameState == GameState::GameOver; }, 12);
    // Read now because the summary resets the round's totals when it opens.
    const std::int64_t credits =
        PlayerGlobalData::getCoinForNowBureau + PlayerDataMannager::poolWonForNowBureau;
    // Every bingo pays the bet per card in gems; the bet is 1 here, so the bare count is enough.
    const int gems = PlayerGlobalData::getZhuanShiForNowBureau + PlayerDataMannager::getAllBingoCount;
    const int experience = PlayerGlobalData::getXpForNowBureau;
    const int boxes = PlayerGlobalData::getBoxForNowBureau;
    const int gemsBefore = PlayerGlobalData::PlayerDiamonCount();
    const int xpBefore = PlayerGlobalData::PlayerCurrenrExpNumber();
    EXPECT_GT(experience, 0);
    player.Wait(2.9);
    EXPECT_FALSE(bingo.IsOpen(summaryScreen));
    EXPECT_FALSE(bingo.IsOpen("Canvas/UIRoot/BingoGame/ReadingUI/BuyTime"));
    // 2.9 s and then 0.2 s more put the opening of the summary between 2.9 and 3.1 s after the
    // time-out.
    player.Wait(0.2);
    ASSERT_TRUE(bingo.IsOpen(summaryScreen));

    // The summary has credited everything as it opened.
    auto* summary = BingoTime::BingoTimeSumaryCtrl::instance.Get();
    ASSERT_NE(summary, nullptr);
    const auto& won = summary->winnings();
    EXPECT_EQ(won.credits, credits);
    EXPECT_EQ(won.gems, gems);
    EXPECT_EQ(won.experience, experience);
    EXPECT_EQ(static_cast<int>(won.boxes.size()), boxes);
    // Box coins are known only once the summary is open and are not part of its credits, so they
    // are added separately.
    const std::int64_t boxCredits = std::accumulate(won.boxes.begin(), won.boxes.end(), std::int64_t{0});
    EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(), balance - 1000 + credits + boxCredits);
    EXPECT_EQ(PrefsKeys::SavePlayerDollarCount.Get(), std::to_string(balance - 1000 + credits + boxCredits));
    EXPECT_EQ(PrefsKeys::PlayerDiamonCount.Get(), gemsBefore + gems);
    EXPECT_EQ(PrefsKeys::PlayerXpNumber.Get(), xpBefore + experience);
    EXPECT_EQ(PlayerGlobalData::getXpForNowBureau, 0) << "nothing is left to credit twice";

    // The boxes, the level check, then Continue back to the bet screen.
    bingo.WaitUntil([summary] { return BingoTime::BingoTimeSumaryCtrl::instance && summary->ButtonsShown(); },
                    20 + 4.0 * boxes);
    ExpectPasses(player.Click(std::string(summaryScreen) + "/Content/ContinueButton"));
    player.Wait(1.2);
    EXPECT_FALSE(bingo.IsOpen(summaryScreen));
    EXPECT_TRUE(bingo.IsOpen(betScreen));
}

// A card daubed full pays the level's stored jackpot, which then reads 0.
TEST(SpeedBingoRound, ABlackoutPaysTheStoredJackpot) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    engine::Random::Default().Seed(777);
    SpeedBingoPlayer::SetStocks({}, 0);
    bingo.OpenBetScreen();
    bingo.ChooseCards(1);
    bingo.StartRound();
    auto* card = SpeedBingoPlayer::Card(1);
    ASSERT_NE(card, nullptr);
    // Stops early at game over, since balls drawn between the steered ones can fill the card
    // before cell 24 and no ball can be called after that.
    for (int cell = 0; cell < 25 && PlayerDataMannager::gameState != GameState::GameOver; ++cell) {
        const int number = SpeedBingoPlayer::NumbersAt(1, {cell}).front();
        if (SpeedBingoPlayer::CellOf(1, number)) {
            CallBall(bingo, number);
            bingo.DaubCalledBall();
            bingo.player().Frames(2);
        }
    }
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::GameOver);
    EXPECT_TRUE(PlayerDataMannager::UserIsGetBigJiangDiao);
    // A full card completes all 13 lines: five rows, five columns, two diagonals and the corners.
    EXPECT_EQ(PlayerDataMannager::getAllBingoCount, 13);
    // Must be read before the summary opens, as paying the jackpot sets the stored value to 0.
    const std::int64_t jackpot = PlayerDataMannager::DaJiangNumber();
    EXPECT_GE(jackpot, 80000);
    const std::int64_t balance = PlayerGlobalData::PlayerCoinCount();
    const std::int64_t coins =
        PlayerGlobalData::getCoinForNowBureau + PlayerDataMannager::poolWonForNowBureau;
    // No offer after a blackout: the tip after 3 s and the summary after 6 s.
    bingo.player().Wait(3.1);
    ExpectPasses(bingo.player().ExpectActive(std::string(overlay) + "/GameOverTip", true));
    ExpectPasses(bingo.player().ExpectActive(std::string(overlay) + "/BuyTime", false));
    // With the 3.1 s already waited, this allows up to 6.3 s for a summary due after 6.
    bingo.WaitUntil([&bingo] { return bingo.IsOpen(summaryScreen); }, 3.2);
    auto* summary = BingoTime::BingoTimeSumaryCtrl::instance.Get();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->winnings().credits, jackpot + coins);
    const auto& boxes = summary->winnings().boxes;
    EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(),
              balance + jackpot + coins + std::accumulate(boxes.begin(), boxes.end(), std::int64_t{0}));
    EXPECT_EQ(PlayerDataMannager::DaJiangNumber(), 0);
    EXPECT_EQ(summary->winnings().gems, 13 * PlayerDataMannager::PerBitCardCount);
}

} // namespace
