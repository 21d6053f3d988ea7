// Video bingo rounds played in the real game, headless, from the lobby's Video Bingo button.
#include "scenes/bingo/VideoBingoPlayer.h"

#include "bingo/summary/BingoTimeSumaryCtrl.h"
#include "bingo/video/VdioBingoBoard.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/LogCapture.h"

#include <algorithm>

using namespace video_scenes;
using BingoTime::GameState;
using BingoTime::PlayerDataMannager;
using BingoTime::VdioBingoBoard;

namespace {

std::size_t Count(const std::vector<std::string>& sounds, std::string_view name) {
    return static_cast<std::size_t>(
        std::count_if(sounds.begin(), sounds.end(),
                      [name](const std::string& entry) { return entry.find(name) != std::string::npos; }));
}

bool WasCalled(int number) {
    return VideoBingoPlayer::Round()->CheckIsSelectInTarget(number);
}

// A whole 2-card round from the bet screen: the count-in, calls at the stored pace, a wrong tap
// that only sounds, a daub that feeds the level's pool, auto-daub switched on mid-round, the
// board and the rack, and after the last call the clock, End, the board aside with the rocket,
// the offer of three balls once, the hand hint, and the summary that credits the balance.
TEST(VideoBingoRound, TwoCardsFromTheBetScreenToTheSummary) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    VideoBingoPlayer::SetStocks({}, 0);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.OpenBetScreen();
    EXPECT_EQ(PlayerGlobalData::gameNowPlayLevel, 1);
    // A pool window open on level 1, so accepted daubs add to the pool.
    PlayerDataMannager::PlayerGetFirstGetGameDiamonTime(TickText::Format(TickText::Now()));
    bingo.ChooseCards(2);
    bingo.StartRound();
    auto* live = VideoBingoPlayer::Round();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->caller().BingoNumbers().size(), 29u);
    EXPECT_EQ(VideoBingoPlayer::Called(), 1u) << "the first ball comes with the start";
    EXPECT_FALSE(bingo.IsOpen(At(roundScreen, "GameContent/NextBall")));
    bingo.player().Wait(2.9);
    EXPECT_EQ(VideoBingoPlayer::Called(), 1u);
    bingo.player().Wait(0.2);
    EXPECT_EQ(VideoBingoPlayer::Called(), 2u) << "level 4 calls every 3 s";

    // A number on the card that has not been called only sounds.
    bingo.player().Wait(1.1);
    const auto uncalled = VideoBingoPlayer::CellWhere(1, [](int n) { return !WasCalled(n); });
    ASSERT_TRUE(uncalled);
    const std::int64_t balance = PlayerGlobalData::PlayerCoinCount();
    const std::size_t wrong = Count(bingo.session().SoundsPlayed(), "daub_wrong");
    bingo.Tap(1, *uncalled);
    EXPECT_FALSE(VideoBingoPlayer::IsDaubed(1, *uncalled));
    EXPECT_EQ(Count(bingo.session().SoundsPlayed(), "daub_wrong"), wrong + 1);
    EXPECT_EQ(PlayerGlobalData::PlayerCoinCount(), balance);

    // A called number daubs and adds to the pool; wait for one the cards hold.
    std::optional<std::pair<int, int>> called;
    bingo.WaitUntil(
        [&called] {
            for (int id = 1; id <= 2 && !called; ++id) {
                if (auto cell = VideoBingoPlayer::CellWhere(id, WasCalled)) {
                    called = std::pair{id, *cell};
                }
            }
            return called.has_value();
        },
        60);
    ASSERT_TRUE(called);
    bingo.player().Wait(1.1);
    const std::int64_t pool = PlayerDataMannager::PlayerGameCoinForDiamon();
    bingo.Tap(called->first, called->second);
    EXPECT_TRUE(VideoBingoPlayer::IsDaubed(called->first, called->second));
    EXPECT_EQ(PlayerDataMannager::PlayerGameCoinForDiamon(), pool + 5);

    // Auto-daub switched on is stored and daubs the calls that follow.
    ExpectPasses(bingo.player().Click(At(roundScreen, "GameContent/AutoSelect")));
    EXPECT_EQ(PlayerDataMannager::vdioBingoIsAutoSelectNumber(), 1);
    EXPECT_TRUE(live->IsAutoSelectNumber());
    const std::size_t before = VideoBingoPlayer::Called();
    bingo.WaitUntil([before] { return VideoBingoPlayer::Called() > before; }, 4);
    const int next = live->caller().ShowedNumbers().back();
    bingo.player().Wait(1.6);
    for (int id = 1; id <= 2; ++id) {
        EXPECT_FALSE(VideoBingoPlayer::CellWhere(id, [next](int n) { return n == next; }))
            << "card " << id << " still shows " << next << " undaubed";
    }

    // The run-out: the clock with End, the board aside with the rocket, and one offer.
    bingo.WaitForRunOut();
    // The board colours every call, and the rack keeps the five latest balls.
    EXPECT_EQ(VideoBingoPlayer::Hud()->RackSize(), 5u);
    for (int number : live->caller().ShowedNumbers()) {
        const engine::Text* cell = VideoBingoPlayer::Overlay()->PanelNumber(number);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->color, *VdioBingoBoard::CalledColor(number)) << number;
    }
    EXPECT_TRUE(bingo.IsOpen(At(hud, "GameTime/EndButton")));
    EXPECT_FALSE(bingo.IsOpen(At(hud, "Power")));
    EXPECT_FALSE(VideoBingoPlayer::Overlay()->board().IsShown());
    EXPECT_TRUE(bingo.IsOpen(At(overlay, "HuoJianEffect/HuoJian")));
    EXPECT_TRUE(bingo.IsOpen(At(hud, "Hand")));
    bingo.player().Wait(1.5);
    EXPECT_TRUE(bingo.IsOpen(At(hud, "Ball/AddBallOffer")));
    const engine::Object* ball = bingo.player().Find(At(hud, "Ball"));
    int offers = 0;
    for (std::size_t i = 0; i < ball->ChildCount(); ++i) {
        offers += ball->Child(i)->Name() == "AddBallOffer" ? 1 : 0;
    }
    EXPECT_EQ(offers, 1) << "one offer only";

    // End closes the round into the summary, which credits the balance.
    const std::int64_t beforeSummary = PlayerGlobalData::PlayerCoinCount();
    ExpectPasses(bingo.player().Click(At(hud, "GameTime/EndButton")));
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::GameOver);
    EXPECT_TRUE(PrefsKeys::vdioBingoShowTipHand.Exists());
    EXPECT_FALSE(bingo.IsOpen(At(hud, "Hand")));
    bingo.player().Wait(3.2);
    EXPECT_TRUE(bingo.IsOpen(summary));
    auto* screen = BingoTime::BingoTimeSumaryCtrl::instance.Get();
    ASSERT_NE(screen, nullptr);
    bingo.player().Wait(1.5);
    EXPECT_GE(PlayerGlobalData::PlayerCoinCount(), beforeSummary + screen->winnings().credits);
    EXPECT_GT(screen->winnings().experience, 0);
    bingo.player().Wait(1.2);
    EXPECT_FALSE(bingo.IsOpen(roundScreen));
}

// The hand hint stays away once End has been used, even in a later round.
TEST(VideoBingoRound, TheHandHintStopsOnceEndHasBeenUsed) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    PrefsKeys::vdioBingoShowTipHand.Set(1);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.PlayRound(1);
    bingo.WaitForRunOut();
    EXPECT_TRUE(bingo.IsOpen(At(hud, "GameTime")));
    EXPECT_FALSE(bingo.IsOpen(At(hud, "Hand")));
}

// Where the screen template puts the call board.
constexpr float boardY = -80;

// With one or two cards the board stands at its centred place and comes back there; with four
// or six it stands where the screen puts it, and the cards turn in pages.
TEST(VideoBingoRound, OneAndTwoCardsCentreTheBoardFourAndSixPage) {
    const struct {
        int cards;
        bool centred;
        int pages;
    } cases[] = {{1, true, 1}, {2, true, 1}, {4, false, 2}, {6, false, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cards);
        TempFolder data;
        VideoBingoPlayer bingo(data.path);
        bingo.PlayRound(c.cards);
        const engine::Object* board = bingo.player().Find(At(overlay, "NumberShow"));
        ASSERT_NE(board, nullptr);
        const engine::Vector2 at = board->WorldPosition();
        const VdioBingoBoard& model = VideoBingoPlayer::Overlay()->board();
        EXPECT_NEAR(model.Home().x, at.x, 0.01);
        EXPECT_NEAR(model.Home().y, at.y, 0.01);
        // The centred place lies where the template's "CenterPanel" stood.
        const engine::Vector2 placed = board->Rect()->anchoredPosition;
        const engine::Vector2 offset = board->Find("CenterPanel")->Rect()->anchoredPosition;
        EXPECT_NEAR(placed.y, c.centred ? boardY + offset.y : boardY, 0.01) << "the board's place";
        EXPECT_EQ(bingo.IsOpen(At(roundScreen, "GameContent/ChangeCard")), c.pages > 1);
        if (c.pages > 1) {
            ExpectPasses(bingo.player().Click(At(roundScreen, "GameContent/ChangeCard")));
            bingo.player().Wait(0.5);
            EXPECT_EQ(VideoBingoPlayer::Round()->m_PanelCurrentPage, 2);
        }
        // Aside and back: the board returns to where it started.
        ExpectPasses(bingo.player().Click(At(overlay, "NumberShow/HiddenAndShow")));
        bingo.player().Wait(0.6);
        EXPECT_FALSE(bingo.IsOpen(At(overlay, "HuoJianEffect/HuoJian"))) << "no rocket before the run-out";
        ExpectPasses(bingo.player().Click(At(overlay, "NumberShow/HiddenAndShow")));
        bingo.player().Wait(0.6);
        EXPECT_NEAR(board->WorldPosition().x, at.x, 0.01);
        EXPECT_NEAR(board->WorldPosition().y, at.y, 0.01);
    }
}

// The menu pauses the calls; its segments store the speed; Close resumes only a paused round;
// ReturnGame leaves for the lobby with no summary and no refund.
TEST(VideoBingoRound, TheMenuPausesSetsTheSpeedAndLeavesForTheLobby) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    bingo.PlayRound(2);
    ExpectPasses(bingo.player().Click(At(hud, "menu")));
    bingo.player().Wait(0.5);
    EXPECT_TRUE(bingo.IsOpen(settings));
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::Stop);
    const std::size_t called = VideoBingoPlayer::Called();
    bingo.player().Wait(8);
    EXPECT_EQ(VideoBingoPlayer::Called(), called) << "no call while the menu is open";

    // Level 2 shows two segments; the fourth stores 4 and shows all four.
    const auto segmentAlpha = [&bingo](int i) {
        return bingo.player()
            .Find(At(settings, "Content/Speed/Segment" + std::to_string(i)))
            ->GetComponent<engine::Image>()
            ->color.a;
    };
    EXPECT_EQ(segmentAlpha(2), 1.0f);
    EXPECT_EQ(segmentAlpha(3), 0.0f);
    ExpectPasses(bingo.player().Click(At(settings, "Content/Speed/Segment4")));
    EXPECT_EQ(PlayerDataMannager::systemyCallNumberSpeedLevel(), 4);
    EXPECT_EQ(segmentAlpha(4), 1.0f);

    // Sound effects off plays no click; on again plays one.
    const std::size_t clicks = Count(bingo.session().SoundsPlayed(), "button_click");
    ExpectPasses(bingo.player().Click(At(settings, "Content/SoundEffect")));
    EXPECT_FALSE(PrefsKeys::PlayerSetSoundEffect.Get());
    EXPECT_TRUE(bingo.IsOpen(At(settings, "Content/SoundEffect/Off")));
    ExpectPasses(bingo.player().Click(At(settings, "Content/SoundEffect")));
    EXPECT_TRUE(bingo.IsOpen(At(settings, "Content/SoundEffect/ON")));
    EXPECT_EQ(Count(bingo.session().SoundsPlayed(), "button_click"), clicks + 1);

    ExpectPasses(bingo.player().Click(At(settings, "Content/CloseButton")));
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::PlayIng);
    bingo.player().Wait(3.2);
    EXPECT_FALSE(bingo.IsOpen(settings));
    EXPECT_EQ(VideoBingoPlayer::Called(), called + 1) << "the next call at the new pace";

    // The lobby button forfeits the round.
    const int gems = PlayerGlobalData::PlayerDiamonCount();
    ExpectPasses(bingo.player().Click(At(hud, "menu")));
    bingo.player().Wait(0.5);
    ExpectPasses(bingo.player().Click(At(settings, "Content/ReturnGame")));
    bingo.player().Wait(1.5);
    EXPECT_TRUE(bingo.IsOpen(lobby));
    EXPECT_FALSE(bingo.IsOpen(roundScreen));
    EXPECT_FALSE(bingo.IsOpen(settings));
    bingo.player().Wait(8);
    EXPECT_FALSE(bingo.IsOpen(summary));
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems);
}

// After the end neither the end button nor the menu's lobby button does anything, and Close
// leaves the ended round as it is.
TEST(VideoBingoRound, AfterGameOverEndAndTheLobbyButtonDoNothing) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.PlayRound(1);
    bingo.WaitForRunOut();
    ExpectPasses(bingo.player().Click(At(hud, "GameTime/EndButton")));
    const std::size_t overs = Count(bingo.session().SoundsPlayed(), "round_over");
    ExpectPasses(bingo.player().Click(At(hud, "GameTime/EndButton")));
    EXPECT_EQ(Count(bingo.session().SoundsPlayed(), "round_over"), overs);
    ExpectPasses(bingo.player().Click(At(hud, "menu")));
    bingo.player().Wait(0.4);
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::GameOver);
    ExpectPasses(bingo.player().Click(At(settings, "Content/ReturnGame")));
    bingo.player().Frames(2);
    EXPECT_TRUE(bingo.IsOpen(roundScreen)) << "the ended round goes to its summary, not the lobby";
    ExpectPasses(bingo.player().Click(At(settings, "Content/CloseButton")));
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::GameOver);
    bingo.player().Wait(3.5);
    EXPECT_TRUE(bingo.IsOpen(summary));
}

// The menu and the bonus-pool tip each hold the round paused. A tip that opens under the menu
// (an auto-daub's first diamond) keeps the round paused when the menu closes; no ball is called
// under the tip, and calls resume once it too has gone. The menu covers the tip, so it is the
// menu that closes first.
TEST(VideoBingoRound, ClosingTheMenuUnderThePoolTipLeavesTheRoundPaused) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    VideoBingoPlayer::SetStocks({}, 0);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
    bingo.PlayRound(1);
    ASSERT_EQ(PlayerDataMannager::playerGameDiamonCount(), 0);
    auto* live = VideoBingoPlayer::Round();
    // The level's first diamond on the cell of a number about to be called.
    const std::vector<int>& plan = live->caller().BingoNumbers();
    std::size_t call = VideoBingoPlayer::Called() + 1;
    std::optional<int> cell;
    for (; call < plan.size() && !cell; ++call) {
        const int number = plan[call];
        cell = VideoBingoPlayer::CellWhere(1, [number](int n) { return n == number; });
    }
    ASSERT_TRUE(cell);
    VideoBingoPlayer::Card(1)->gird()->Node(*cell)->SetNodeItemType(BingoTime::ItemType::Diamond, true);
    while (VideoBingoPlayer::Called() < call) {
        bingo.player().Frames(1);
    }
    ExpectPasses(bingo.player().Click(At(hud, "menu")));
    bingo.player().Wait(2.5);
    ASSERT_TRUE(bingo.IsOpen(At(overlay, "BounsPoolTip")));

    ExpectPasses(bingo.player().Click(At(settings, "Content/CloseButton")));
    bingo.player().Wait(0.4);
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::Stop);
    const std::size_t called = VideoBingoPlayer::Called();
    bingo.player().Wait(4);
    EXPECT_EQ(VideoBingoPlayer::Called(), called) << "no call under the tip";

    ExpectPasses(bingo.player().Click(At(overlay, "BounsPoolTip/Content/StartNow")));
    bingo.player().Wait(0.4);
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::PlayIng);
    bingo.player().Wait(3.1);
    EXPECT_EQ(VideoBingoPlayer::Called(), called + 1);
}

// A stored auto-daub is on from the first call; a stored value that is neither 0 nor 1 reads
// as off, with a log line.
TEST(VideoBingoRound, AStoredAutoDaubIsOnFromTheFirstCall) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
    bingo.PlayRound(2);
    auto* toggle =
        bingo.player().Find(At(roundScreen, "GameContent/AutoSelect"))->GetComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(VideoBingoPlayer::Round()->IsAutoSelectNumber());
    const int first = VideoBingoPlayer::Round()->caller().ShowedNumbers().front();
    bingo.player().Wait(1.6);
    for (int id = 1; id <= 2; ++id) {
        EXPECT_FALSE(VideoBingoPlayer::CellWhere(id, [first](int n) { return n == first; })) << id;
    }
}

TEST(VideoBingoRound, ABadStoredAutoDaubFlagReadsAsOff) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    engine::Prefs::SetInt(PrefsKeys::vdioBingoIsAutoSelectNumberKey.name, 7);
    engine::testing::LogCapture log;
    bingo.PlayRound(1);
    EXPECT_FALSE(VideoBingoPlayer::Round()->IsAutoSelectNumber());
    EXPECT_NE(log.Text().find("auto-daub is off"), std::string::npos);
}

} // namespace
