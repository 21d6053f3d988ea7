/*
 * Plays speed rounds through clicks, drags and simulated time, then compares the screens with the
 * game's static player and round data. A typical test opens a fresh data folder, sets stocks,
 * opens the bet screen, chooses cards and starts the round, in that order, because stocks and
 * cards must be settled before the round reads them. Balls are steered to chosen numbers so that a
 * daub hits a known cell. Timed waits stand between an action and its check wherever the game
 * animates or delays the result.
 */
#include "engine/json/Json.h"
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "app/data/PrefsKeys.h"
#include "app/data/TickText.h"
#include "bingo/ui/TopBarCtrl.h"
#include "engine/random/Random.h"
#include "monetisation/purchase/IAPGoods.h"
#include "monetisation/purchase/StoreInAppPurchManager.h"
#include "platform/SandboxStore.h"
#include "support/LogCapture.h"

#include <numeric>

using namespace bingo_scenes;
using BingoTime::GameState;
using BingoTime::ItemType;
using BingoTime::PlayerDataMannager;

namespace {

// Counts selected cells however they came to be selected, so callers compare two readings rather
// than rely on one.
int DaubedCells(int panalId) {
    int count = 0;
    for (const auto& cell : SpeedBingoPlayer::Card(panalId)->gird()->allNewGirdNodes()) {
        count += cell.IsSelected() ? 1 : 0;
    }
    return count;
}

// Start items of the same type count as well, so a power-up's own item shows only as a difference
// from an earlier reading.
int CellsWith(int panalId, ItemType type) {
    return static_cast<int>(SpeedBingoPlayer::Card(panalId)->GetNodesByType(type).size());
}

// Plays good daubs on card 1 until `count` were made, steering the balls onto its cells.
void GoodDaubs(SpeedBingoPlayer& bingo, int count) {
    // Only a successful daub raises `made`; a missed one makes the loop pick and steer again. With
    // count 2, a ball already on the card may be daubed first as number one, and the steered ball
    // then becomes number two.
    for (int made = 0; made < count;) {
        bingo.player().Wait(0.55);
        // The first diamond can open the pool tip, which stops the round, so it is cleared before
        // the next daub.
        bingo.DismissPoolTip();
        // Read anew on each turn, because a daub takes its number off the list. An empty list has
        // no front(), hence the assertion.
        const auto& pending = SpeedBingoPlayer::Card(1)->panelDontUseNumbers();
        ASSERT_FALSE(pending.empty());
        const int ball = pending.front();
        SpeedBingoPlayer::Steer({ball});
        // Steering sets the balls to come, not the one already called. If that one can be daubed
        // it counts as a good daub; otherwise the next-ball button brings up the steered number.
        if (SpeedBingoPlayer::Round()->currentNumber != ball) {
            if (!bingo.DaubCalledBall()) {
                ExpectPasses(bingo.player().Click(std::string(roundScreen) + "/GameContent/NextBall"));
            } else {
                ++made;
                continue;
            }
        }
        // The new ball needs a frame to be called before it can be daubed.
        bingo.player().Frames(1);
        if (bingo.DaubCalledBall()) {
            ++made;
        }
    }
    bingo.player().Frames(12);
}

// Each power-up from a stock of one: it fires on the third good daub, spends its stock, the
// fourth daub reloads, and with nothing left the meter shows no power.
TEST(SpeedBingoPowerUps, EachFiresOnTheThirdDaubSpendsItsStockAndLeavesNoPower) {
    // autoDaubs is how many cells the power-up daubs by itself. Zero marks the types that lay an
    // item of their own kind on the card instead.
    const struct {
        ItemType type;
        int autoDaubs;
    } cases[] = {{ItemType::Xp, 0},          {ItemType::Coin, 0},        {ItemType::Box, 0},
                 {ItemType::AddTime, 0},     {ItemType::Bingo, 0},       {ItemType::AutoSelect1, 1},
                 {ItemType::AutoSelect2, 2}, {ItemType::AutoSelect3, 3}, {ItemType::AutoSelect4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(PlayerDataMannager::ToolsTypeToKey(c.type));
        TempFolder data;
        SpeedBingoPlayer bingo(data.path);
        // A fixed seed for each type makes a failing case repeat with the same draws.
        engine::Random::Default().Seed(static_cast<std::uint64_t>(c.type) * 31);
        // Only the tested type has stock, so it is the one the meter must load at the start.
        SpeedBingoPlayer::SetStocks({c.type}, 1);
        bingo.OpenBetScreen();
        bingo.ChooseCards(1);
        bingo.StartRound();
        auto* round = SpeedBingoPlayer::Round();
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(round->CurrentUseToolsType(), c.type);
        bingo.player().Wait(1.5); // the start items have landed
        // Taken after the start items have landed; read earlier, a late start item would pass for
        // the power-up's own.
        const int itemsBefore = CellsWith(1, c.type);
        GoodDaubs(bingo, 2);
        EXPECT_EQ(round->NowClickTimes(), 2);
        // Read between the second and third daub, so the difference holds just the third daub and
        // what it sets off. With 6 cells daubed here, AutoSelect3 must reach 6 + 1 + 3 = 10.
        const int daubedBefore = DaubedCells(1);
        GoodDaubs(bingo, 1);
        EXPECT_EQ(PlayerDataMannager::GetToolsCount(c.type), 0) << "the stock is spent";
        // The saved record must agree with the count in memory, or a restart would hand the spent
        // power-up back.
        EXPECT_EQ(PrefsKeys::PlayerGameToolsDataKey.Get()[PlayerDataMannager::ToolsTypeToKey(c.type)], 0);
        // Automatic daubs and laid items arrive with a delay, so the card is read only after they
        // have had time to land.
        bingo.player().Wait(2.2);
        if (c.autoDaubs > 0) {
            EXPECT_EQ(DaubedCells(1), daubedBefore + 1 + c.autoDaubs) << "the daub and the automatic ones";
        } else {
            EXPECT_EQ(CellsWith(1, c.type), itemsBefore + 1) << "one more item on the card";
        }
        GoodDaubs(bingo, 1);
        // -1 marks a meter with no power loaded, as opposed to 0 charged daubs. The fifth daub
        // below must leave it there.
        EXPECT_EQ(round->NowClickTimes(), -1) << "the reload finds no stock";
        auto* meter = BingoTime::BingoToolUiCtrl::instance.Get();
        ASSERT_NE(meter, nullptr);
        EXPECT_EQ(meter->ShownPowerTip(), BingoTime::PowerTipType::NoPower);
        GoodDaubs(bingo, 1);
        EXPECT_EQ(round->NowClickTimes(), -1) << "no power charges nothing";
    }
}

// Four and six cards: the page button walks the pages and back, swipes turn them, and a
// press within the page change is ignored, as are taps on the moving cards.
TEST(SpeedBingoPaging, TheButtonAndSwipesTurnPagesWithALockAfterEachChange) {
    for (const int cards : {4, 6}) {
        SCOPED_TRACE(cards);
        TempFolder data;
        SpeedBingoPlayer bingo(data.path);
        SpeedBingoPlayer::SetStocks({}, 0);
        bingo.OpenBetScreen();
        bingo.ChooseCards(cards);
        bingo.StartRound();
        auto& player = bingo.player();
        const std::string page = std::string(roundScreen) + "/GameContent/ChangeCard/Page";
        const std::string button = std::string(roundScreen) + "/GameContent/ChangeCard";
        // A page shows two cards, so 4 cards make 2 pages and 6 cards make 3.
        const int pages = cards / 2;
        ExpectPasses(player.ExpectText(page, "1/" + std::to_string(pages)));
        std::vector<int> walked;
        // Walking to the last page and back takes pages - 1 presses each way: 2 presses for 4
        // cards, 4 presses for 6.
        for (int press = 0; press < 2 * (pages - 1); ++press) {
            ExpectPasses(player.Click(button));
            // The page number changes with the press itself, while the cards are still moving, so
            // it is read before the wait. Had the extra press below counted, the next number
            // recorded would break the expected sequence.
            walked.push_back(SpeedBingoPlayer::Round()->m_PanelCurrentPage);
            // Within the change: the press and a tap are ignored.
            ExpectPasses(player.Click(button));
            EXPECT_TRUE(SpeedBingoPlayer::Round()->IsChangingPage());
            // Long enough for the change to end, so the next press in the loop is accepted.
            player.Wait(0.45);
        }
        const std::vector<int> expected = cards == 4 ? std::vector<int>{2, 1} : std::vector<int>{2, 3, 2, 1};
        EXPECT_EQ(walked, expected);
        // A swipe up turns to the next page, one down back.
        ExpectPasses(player.Drag(std::string(roundScreen) + "/GameContent/CardView", {0, 200}));
        player.Wait(0.45);
        EXPECT_EQ(SpeedBingoPlayer::Round()->m_PanelCurrentPage, 2);
        ExpectPasses(player.Drag(std::string(roundScreen) + "/GameContent/CardView", {0, -200}));
        player.Wait(0.45);
        EXPECT_EQ(SpeedBingoPlayer::Round()->m_PanelCurrentPage, 1);
        // A swipe before the first page changes nothing.
        ExpectPasses(player.Drag(std::string(roundScreen) + "/GameContent/CardView", {0, -200}));
        // Checked without a wait: a page change, had one begun, would still be running.
        EXPECT_FALSE(SpeedBingoPlayer::Round()->IsChangingPage());
    }
}

// A tap on a card while the cards move to another page is ignored.
TEST(SpeedBingoPaging, TapsDuringAPageChangeAreIgnored) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    SpeedBingoPlayer::SetStocks({}, 0);
    bingo.OpenBetScreen();
    bingo.ChooseCards(4);
    bingo.StartRound();
    // Cards 3 and 4 are on the second page, which is where the button press below leads.
    const int ball = SpeedBingoPlayer::Card(3)->panelDontUseNumbers().front();
    SpeedBingoPlayer::Steer({ball});
    // A ball of a card off the page cannot be daubed from here, so the call is made directly.
    SpeedBingoPlayer::Round()->ChangeTargetNumber();
    ASSERT_EQ(SpeedBingoPlayer::Round()->currentNumber, ball);
    ExpectPasses(bingo.player().Click(std::string(roundScreen) + "/GameContent/ChangeCard"));
    // A wrong tap costs round time, so the clock is read before the tap. The limit of 1.0 below
    // leaves room for the time the tap itself takes.
    const double used = SpeedBingoPlayer::Round()->m_GameUseTime;
    bingo.Tap(3, *SpeedBingoPlayer::CellOf(3, ball));
    // CellOf gives a cell only while its number is undaubed, so a filled result means the tap was
    // ignored and an empty one means it was daubed.
    EXPECT_TRUE(SpeedBingoPlayer::CellOf(3, ball)) << "not daubed while the page moves";
    EXPECT_LT(SpeedBingoPlayer::Round()->m_GameUseTime - used, 1.0) << "and no penalty";
    bingo.player().Wait(0.45);
    bingo.Tap(3, *SpeedBingoPlayer::CellOf(3, ball));
    EXPECT_FALSE(SpeedBingoPlayer::CellOf(3, ball)) << "daubed once the page stands";
}

// The level's first diamond holds the clock behind the bonus-pool tip and opens the window.
TEST(SpeedBingoPool, TheFirstDiamondHoldsTheClockUntilStartNow) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    engine::Random::Default().Seed(8);
    SpeedBingoPlayer::SetStocks({}, 0);
    bingo.OpenBetScreen();
    bingo.ChooseCards(1);
    bingo.StartRound();
    bingo.player().Wait(1.5);
    const auto diamonds = SpeedBingoPlayer::Card(1)->GetNodesByType(ItemType::Diamond);
    ASSERT_EQ(diamonds.size(), 1u) << "a pool without diamonds always lays one";
    // The number is copied now, because the cell is looked up by ball later and its contents
    // change when it is daubed.
    const int number = diamonds.front()->number;
    SpeedBingoPlayer::Steer({number});
    // Whatever ball is up is either daubed or skipped; both ways lead to the steered number, which
    // the second DaubCalledBall then marks.
    if (!bingo.DaubCalledBall()) {
        ExpectPasses(bingo.player().Click(std::string(roundScreen) + "/GameContent/NextBall"));
    }
    bingo.player().Frames(1);
    bingo.DaubCalledBall();
    EXPECT_EQ(PlayerDataMannager::playerGameDiamonCount(), 1);
    EXPECT_TRUE(PlayerDataMannager::FirstDiamondTicks());
    bingo.player().Wait(0.6);
    ExpectPasses(bingo.player().ExpectActive(std::string(overlay) + "/BounsPoolTip", true));
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::Stop);
    const double used = SpeedBingoPlayer::Round()->m_GameUseTime;
    bingo.player().Wait(2);
    // Exact equality is intended: a stopped clock adds nothing in the two seconds, not even a
    // small step.
    EXPECT_EQ(SpeedBingoPlayer::Round()->m_GameUseTime, used) << "the clock stands";
    ExpectPasses(bingo.player().Click(std::string(overlay) + "/BounsPoolTip/Content/StartNow"));
    bingo.player().Wait(0.4);
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::PlayIng);
    bingo.player().Wait(1.1);
    ExpectPasses(bingo.player().ExpectActive(std::string(hud) + "/BunsPooL/DiamondList/Slot0/Hue", false));
}

// The fifth diamond wins the pool: the count starts over at once, and the summary credits the
// pool and only then sets it back to its start.
TEST(SpeedBingoPool, TheFifthDiamondPaysThePoolThroughTheSummary) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    SpeedBingoPlayer::SetStocks({}, 0);
    bingo.OpenBetScreen();
    // Four diamonds need an open window to count, so its start time is stored with them. The pool
    // of 12345 differs from the start value of 8000, which lets the checks tell a paid pool from a
    // reset one.
    PlayerDataMannager::playerGameDiamonCount(4);
    PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(TickText::Format(TickText::Now()));
    PlayerDataMannager::PlayerGameCoinForDiamon(12345);
    bingo.ChooseCards(1);
    bingo.StartRound();
    bingo.player().Wait(1.5);
    // The fifth diamond's chance is 5 %, so the test lays one where a start item would.
    BingoTime::BingoGirdNode* cell = SpeedBingoPlayer::Card(1)->GetUnSelecAndUNUseGridNode();
    ASSERT_NE(cell, nullptr);
    cell->SetNodeItemType(ItemType::Diamond, true);
    SpeedBingoPlayer::Steer({cell->number});
    if (!bingo.DaubCalledBall()) {
        ExpectPasses(bingo.player().Click(std::string(roundScreen) + "/GameContent/NextBall"));
    }
    bingo.player().Frames(1);
    bingo.DaubCalledBall();
    EXPECT_EQ(PlayerDataMannager::playerGameDiamonCount(), 0) << "never past five";
    // At least, not exactly: if another ball was daubed before the diamond, its tap has already
    // added 5, giving 12350.
    EXPECT_GE(PlayerDataMannager::poolWonForNowBureau, 12345);
    const std::int64_t pool = PlayerDataMannager::poolWonForNowBureau;
    EXPECT_GE(PlayerDataMannager::PlayerGameCoinForDiamon(), pool)
        << "the stored pool stays until the summary";
    // Read before the round ends, so everything the summary credits falls between this balance and
    // the final one.
    const std::int64_t balance = PlayerGlobalData::PlayerCoinCount();
    bingo.WaitUntil([] { return PlayerDataMannager::gameState == GameState::GameOver; }, 65);
    // The round's coins are noted as the round ends, before the summary and a later bet screen can
    // touch them.
    const std::int64_t coins = PlayerGlobalData::getCoinForNowBureau;
    bingo.player().Wait(3.1);
    ExpectPasses(bingo.player().Click(std::string(overlay) + "/BuyTime/content/CloseBtn"));
    bingo.WaitUntil([&bingo] { return bingo.IsOpen(summaryScreen); }, 2);
    auto* summary = BingoTime::BingoTimeSumaryCtrl::instance.Get();
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(summary->winnings().credits, coins + pool);
    const auto& boxes = summary->winnings().boxes;
    // Box prizes are paid on top of the credits, so they are added separately. The 64-bit start
    // value makes the sum run in 64 bits, since accumulate adds in the type of that value.
    EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(),
              balance + coins + pool + std::accumulate(boxes.begin(), boxes.end(), std::int64_t{0}));
    // Back to the start value, with the 5 the diamond's own tap added after it won.
    EXPECT_EQ(PlayerDataMannager::PlayerGameCoinForDiamon(), 8005);
}

// What taps add to the pool after its fifth diamond stays in it when the summary resets it.
TEST(SpeedBingoPool, PoolAdditionsAfterTheFifthDiamondOutliveTheSummary) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    SpeedBingoPlayer::SetStocks({}, 0);
    bingo.OpenBetScreen();
    PlayerDataMannager::playerGameDiamonCount(4);
    PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(TickText::Format(TickText::Now()));
    PlayerDataMannager::PlayerGameCoinForDiamon(12345);
    bingo.ChooseCards(1);
    bingo.StartRound();
    bingo.player().Wait(1.5);
    BingoTime::BingoGirdNode* cell = SpeedBingoPlayer::Card(1)->GetUnSelecAndUNUseGridNode();
    ASSERT_NE(cell, nullptr);
    cell->SetNodeItemType(ItemType::Diamond, true);
    const int diamond = cell->number;
    SpeedBingoPlayer::Steer({diamond});
    // Here no other ball is daubed on the way to the diamond, unlike in the test before. That
    // keeps the won pool at exactly 12345.
    if (SpeedBingoPlayer::Round()->currentNumber != diamond) {
        ExpectPasses(bingo.player().Click(std::string(roundScreen) + "/GameContent/NextBall"));
        bingo.player().Frames(1);
    }
    ASSERT_TRUE(bingo.DaubCalledBall());
    ASSERT_EQ(PlayerDataMannager::poolWonForNowBureau, 12345);
    GoodDaubs(bingo, 3);
    auto* round = SpeedBingoPlayer::Round();
    // Leaves 0.2 s on the clock, so the round times out at once instead of being played to its
    // end.
    round->m_GameUseTime = round->m_GameCanUseTime - 0.2;
    bingo.WaitUntil([] { return PlayerDataMannager::gameState == GameState::GameOver; }, 1);
    const std::int64_t coins = PlayerGlobalData::getCoinForNowBureau;
    bingo.player().Wait(3.1);
    ExpectPasses(bingo.player().Click(std::string(overlay) + "/BuyTime/content/CloseBtn"));
    bingo.WaitUntil([&bingo] { return bingo.IsOpen(summaryScreen); }, 2);
    EXPECT_EQ(BingoTime::BingoTimeSumaryCtrl::instance->winnings().credits, coins + 12345);
    // Four taps add 5 each after the win: the diamond's own and the three good daubs, so the pool
    // stands at 8020 rather than 8000.
    EXPECT_EQ(PlayerDataMannager::PlayerGameCoinForDiamon(), 8000 + 4 * 5);
}

// Home in a round forfeits it: back to the bet screen, nothing credited.
TEST(SpeedBingoLeaving, HomeMidRoundCreditsNothing) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    SpeedBingoPlayer::SetStocks({}, 0);
    bingo.OpenBetScreen();
    bingo.ChooseCards(2);
    bingo.StartRound();
    GoodDaubs(bingo, 3);
    // Proves that the round had earned something, without which the unchanged totals below would
    // say nothing.
    EXPECT_GT(PlayerGlobalData::getXpForNowBureau, 0);
    const std::int64_t balance = PlayerGlobalData::PlayerCoinCount();
    const int gems = PlayerGlobalData::PlayerDiamonCount();
    const int xp = PlayerGlobalData::PlayerCurrenrExpNumber();
    // A diamond among the three daubs may have raised the tip, which would lie in the way of the
    // presses that follow.
    bingo.player().Wait(0.6);
    bingo.DismissPoolTip();
    // The back key is dead in a round.
    ExpectPasses(bingo.player().PressBack());
    bingo.player().Wait(0.5);
    EXPECT_TRUE(bingo.IsOpen(roundScreen));
    ExpectPasses(bingo.player().Click(std::string(hud) + "/BackHome"));
    bingo.player().Wait(1.2);
    EXPECT_FALSE(bingo.IsOpen(roundScreen));
    EXPECT_TRUE(bingo.IsOpen(betScreen));
    EXPECT_FALSE(bingo.IsOpen(summaryScreen));
    EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(), balance);
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems);
    EXPECT_EQ(PlayerGlobalData::PlayerCurrenrExpNumber(), xp);
    EXPECT_EQ(PlayerGlobalData::getXpForNowBureau, 0) << "the bet screen starts the next round afresh";
}

// Leaving the game while the summary still counts keeps every credit.
TEST(SpeedBingoLeaving, QuittingMidSummaryLosesNothing) {
    TempFolder data;
    std::int64_t balance = 0;
    int gems = 0;
    int xp = 0;
    {
        SpeedBingoPlayer bingo(data.path);
        SpeedBingoPlayer::SetStocks({}, 0);
        bingo.OpenBetScreen();
        bingo.ChooseCards(1);
        bingo.StartRound();
        GoodDaubs(bingo, 4);
        bingo.player().Wait(0.6);
        bingo.DismissPoolTip();
        bingo.WaitUntil([] { return PlayerDataMannager::gameState == GameState::GameOver; }, 65);
        bingo.player().Wait(3.1);
        ExpectPasses(bingo.player().Click(std::string(overlay) + "/BuyTime/content/CloseBtn"));
        bingo.WaitUntil([&bingo] { return bingo.IsOpen(summaryScreen); }, 2);
        bingo.player().Wait(0.5);
        // Half a second into the count the totals must already be the final ones, because a
        // restart can only bring back what was credited by then.
        balance = PlayerGlobalData::PlayerCoinCount();
        gems = PlayerGlobalData::PlayerDiamonCount();
        xp = PlayerGlobalData::PlayerCurrenrExpNumber();
        // With no experience won, the comparison after the restart would hold trivially.
        ASSERT_GT(BingoTime::BingoTimeSumaryCtrl::instance->winnings().experience, 0);
    }
    SpeedBingoPlayer again(data.path);
    EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(), balance);
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems);
    EXPECT_EQ(PlayerGlobalData::PlayerCurrenrExpNumber(), xp);
}

// The top bar's gem bonus pays once per period, however often Collect is pressed.
TEST(SpeedBingoTopBar, TheGemBonusPaysOnce) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    // Ticks are 10,000,000 to the second. The bonus period is 7200 s, so 7201 s ago is just past
    // it and Collect is ready.
    PlayerGlobalData::PlayerLastChipsRewardTime(TickText::Format(TickText::Now() - 7201LL * 10'000'000));
    bingo.OpenBetScreen();
    const std::string bonus = std::string(betScreen) + "/TopBar/SepcaialBouns";
    ExpectPasses(bingo.player().ExpectActive(bonus + "/Collect", true));
    const int gems = PlayerGlobalData::PlayerDiamonCount();
    ExpectPasses(bingo.player().Click(bonus + "/Collect"));
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems + 6);
    // The button is hidden after the first press, so the handler is called directly to stand for a
    // further press in the same moment.
    if (auto* bar = TopBarCtrl::instance.Get()) {
        bar->OnClickCollectSpecilBoundsButton();
    }
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems + 6);
    ExpectPasses(bingo.player().ExpectActive(bonus + "/Collect", false));
    // Collecting stores the present time and starts a full period of two hours, which reads one
    // second less by the time it is shown.
    ExpectPasses(bingo.player().ExpectText(bonus + "/Time", "01:59:59"));
    // The label counts up to the new total, so it is read later than the stored gems, which change
    // at once.
    bingo.player().Wait(1.5);
    ExpectPasses(bingo.player().ExpectText(std::string(betScreen) + "/TopBar/Diamond/Count",
                                           std::to_string(gems + 6)));
}

// A stored time in the future (a clock set back) is kept, so the bonus waits for it and the
// count-down shows the longer wait.
TEST(SpeedBingoTopBar, AClockSetBackKeepsTheBonusWaitingForTheStoredCollect) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    // One hour ahead plus the two-hour period makes a wait of three hours, so the text starts with
    // "02:" as soon as a second has gone.
    const std::string ahead = TickText::Format(TickText::Now() + 3600LL * 10'000'000);
    PlayerGlobalData::PlayerLastChipsRewardTime(ahead);
    bingo.OpenBetScreen();
    const std::string bonus = std::string(betScreen) + "/TopBar/SepcaialBouns";
    ExpectPasses(bingo.player().ExpectActive(bonus + "/Collect", false));
    const auto shown = bingo.player().TextAt(bonus + "/Time");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->substr(0, 3), "02:") << "three hours less the moment the screen took: " << *shown;
    // The stored time must not be pulled back to the present, which would shorten the wait.
    EXPECT_EQ(PlayerGlobalData::PlayerLastChipsRewardTime(), ahead);
}

} // namespace

namespace {

// A card scrolled off the view still lies over the round's buttons; a press there (next ball)
// must not daub it.
TEST(SpeedBingoPaging, ACardOfAnotherPageTakesNoTaps) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    SpeedBingoPlayer::SetStocks({}, 0);
    bingo.OpenBetScreen();
    bingo.ChooseCards(4);
    bingo.StartRound();
    ExpectPasses(bingo.player().Click(std::string(roundScreen) + "/GameContent/ChangeCard"));
    bingo.player().Wait(0.45);
    ASSERT_EQ(SpeedBingoPlayer::Round()->m_PanelCurrentPage, 2);
    // Card 2 belongs to the first page, now scrolled away. Its own number is called so that the
    // tap would be a good daub, and only the card's place off the page can refuse it.
    const int ball = SpeedBingoPlayer::Card(2)->panelDontUseNumbers().front();
    SpeedBingoPlayer::Steer({ball});
    SpeedBingoPlayer::Round()->ChangeTargetNumber();
    bingo.Tap(2, *SpeedBingoPlayer::CellOf(2, ball));
    EXPECT_TRUE(SpeedBingoPlayer::CellOf(2, ball)) << "the hidden card stays undaubed";
}

} // namespace

namespace {

// After a time-out the rocket is offered: one purchase at a time, and when the store delivers
// every card, on every page, completes one line and the summary follows 5 s later.
TEST(SpeedBingoRocket, ABoughtRocketCompletesALineOnEveryCardThenTheSummary) {
    TempFolder data;
    SpeedBingoPlayer bingo(data.path);
    SpeedBingoPlayer::SetStocks({}, 0);
    SandboxStore::instance().SetMode(StandInMode::Scripted);
    bingo.OpenBetScreen();
    bingo.ChooseCards(4);
    bingo.StartRound();
    bingo.WaitUntil([] { return PlayerDataMannager::gameState == GameState::GameOver; }, 85);
    bingo.player().Wait(3.1);
    ExpectPasses(bingo.player().Click(std::string(overlay) + "/HuoJianEffect/HuoJian"));
    ExpectPasses(bingo.player().ExpectActive(std::string(overlay) + "/BuyHuoJian", true));
    ExpectPasses(bingo.player().Click(std::string(overlay) + "/BuyHuoJian/content/Buy"));
    // The second press falls while the first purchase is pending. One delivered rocket below shows
    // that it bought nothing more.
    ExpectPasses(bingo.player().Click(std::string(overlay) + "/BuyHuoJian/content/Buy"));
    EXPECT_TRUE(StoreInAppPurchManager::instance().IsPending(IAPGoods::specialRocket));
    // Cards may have complete lines already, so the check is one line more than before, not one
    // line in all. Card ids start at 1 and the array at 0, hence id - 1.
    std::array<int, 4> before{};
    for (int id = 1; id <= 4; ++id) {
        before[static_cast<std::size_t>(id - 1)] = static_cast<int>(
            SpeedBingoPlayer::Card(id)->GetBingShapeByState(BingoTime::ItemState::Selected).size());
    }
    ASSERT_TRUE(SandboxStore::instance().AnswerPayment(true));
    bingo.player().Frames(3);
    EXPECT_TRUE(PlayerGlobalData::playerBuyRemoveAd());
    EXPECT_EQ(BingoTime::BingoTimeReadingUICtrl::instance->BuyHuoJianCount(), 1);
    // After 3.5 s the sweep has finished its lines but the 5 s before the summary are not up. The
    // further 1.6 s bring the total to 5.1 s, just past it.
    bingo.player().Wait(3.5);
    for (int id = 1; id <= 4; ++id) {
        EXPECT_EQ(SpeedBingoPlayer::Card(id)->GetBingShapeByState(BingoTime::ItemState::Selected).size(),
                  static_cast<std::size_t>(before[static_cast<std::size_t>(id - 1)] + 1))
            << "card " << id;
    }
    EXPECT_FALSE(bingo.IsOpen(summaryScreen));
    bingo.player().Wait(1.6);
    EXPECT_TRUE(bingo.IsOpen(summaryScreen));
}

// Without the round's template Start opens nothing and pays nothing; a level without an entry
// refuses Start with a log line.
TEST(SpeedBingoBadInput, AMissingRoundScreenOrLevelMovesNoGems) {
    TempFolder resources;
    // The resources are copied so that removing the round's template leaves the shared folder
    // whole. It must be gone before the session starts on the copy.
    std::filesystem::copy(ORVANTA_RESOURCE_DIR, resources.path, std::filesystem::copy_options::recursive);
    std::filesystem::remove(resources.path / "Prefabs/BingoTime/UI/BingoGame.prefab");
    TempFolder data;
    engine::testing::GameSession game(data.path, resources.path);
    game.player().Wait(0.1);
    // A fresh data folder brings up the welcome screen, which has to be accepted before other
    // screens are opened.
    ExpectPasses(game.player().Click("Canvas/UIRoot/WelcomeUI/Content/Accept"));
    game.player().Wait(3);
    GameTypeMannager::gamePlayType = GamePalyType::SpecialBingo;
    PlayerGlobalData::gameNowPlayLevel = 2;
    UIManager::instance().OpenUI(UIType::BingoTimeYaZhu);
    game.player().Wait(1.2);
    // The gems are read once and serve both presses, since neither refused start may take any.
    const int gems = PlayerGlobalData::PlayerDiamonCount();
    engine::testing::LogCapture log;
    ExpectPasses(game.player().Click(std::string(betScreen) + "/BuyButton/PlayBinoNow"));
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems);
    EXPECT_EQ(PlayerGlobalData::playerNowPlayTime(), 0);
    EXPECT_NE(log.Text().find("nothing is paid"), std::string::npos);
    // The same bet screen on a level the table lacks.
    PlayerGlobalData::gameNowPlayLevel = 9;
    ExpectPasses(game.player().Click(std::string(betScreen) + "/BuyButton/PlayBinoNow"));
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems);
    EXPECT_NE(log.Text().find("cannot start"), std::string::npos);
    // The level is static and outlives the session, so a valid one is put back for later tests.
    PlayerGlobalData::gameNowPlayLevel = 2;
}

} // namespace
