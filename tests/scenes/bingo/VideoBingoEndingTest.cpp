// How a video round ends, played in the real game: a rocket's sweep is let finish, the pending
// automatic daubs are made, and the summary pays the cards as they stand.
#include "scenes/bingo/CardsAsTheyStand.h"
#include "scenes/bingo/VideoBingoPlayer.h"

#include "bingo/summary/BingoTimeSumaryCtrl.h"
#include "platform/SandboxStore.h"
#include "platform/StandInMode.h"

#include <vector>

using namespace video_scenes;
using BingoTime::GameState;
using BingoTime::ItemType;
using BingoTime::PlayerDataMannager;

namespace {

BingoTime::BingoTimeSumaryCtrl* OpenedSummary(VideoBingoPlayer& bingo) {
    return bingo.IsOpen(summary) ? BingoTime::BingoTimeSumaryCtrl::instance.Get() : nullptr;
}

// Steps until the summary opens; the round screen still stands behind it for its fade.
BingoTime::BingoTimeSumaryCtrl* WaitForSummary(VideoBingoPlayer& bingo, double seconds) {
    bingo.WaitUntil([&bingo] { return OpenedSummary(bingo) != nullptr; }, seconds);
    return OpenedSummary(bingo);
}

std::vector<int> LinesOfEachCard() {
    std::vector<int> lines;
    for (const auto& panel : VideoBingoPlayer::Round()->m_Panels) {
        lines.push_back(bingo_checks::CompleteLines(*panel.Get()));
    }
    return lines;
}

bool EachCardHasMoreLines(const std::vector<int>& before) {
    const std::vector<int> now = LinesOfEachCard();
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (now[i] <= before[i]) {
            return false;
        }
    }
    return true;
}

enum class Ending { EndButton, Clock };

struct RocketCase {
    const char* name;
    Ending ending;
};

class VideoBingoRocketAtTheEnd : public ::testing::TestWithParam<RocketCase> {};

// A rocket answered in the last seconds: End, or the clock, during its sweep ends the round only
// once the sweep has daubed the rocket's lines; the summary follows 3 s later and pays them.
// While the sweep runs the round cannot be left for the lobby.
TEST_P(VideoBingoRocketAtTheEnd, ARocketAnsweredInTheLastSecondsPaysItsLines) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    VideoBingoPlayer::SetStocks({}, 0);
    SandboxStore::instance().SetMode(StandInMode::Scripted);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    bingo.PlayRound(2);
    auto* live = VideoBingoPlayer::Round();
    bingo.WaitForRunOut();
    bingo.WaitUntil([live] { return live->SecondsLeft() < 1.5; }, 50);
    ExpectPasses(bingo.player().Click(At(overlay, "HuoJianEffect/HuoJian")));
    ExpectPasses(bingo.player().Click(At(overlay, "BuyHuoJian/content/Buy")));
    const std::vector<int> before = LinesOfEachCard();
    ASSERT_TRUE(SandboxStore::instance().AnswerPayment(true));
    bingo.player().Frames(2);
    ASSERT_FALSE(EachCardHasMoreLines(before)) << "the sweep has just begun";

    if (GetParam().ending == Ending::EndButton) {
        ExpectPasses(bingo.player().Click(At(hud, "menu")));
        bingo.player().Wait(0.4);
        ExpectPasses(bingo.player().Click(At(settings, "Content/ReturnGame")));
        bingo.player().Wait(0.2);
        ASSERT_TRUE(bingo.IsOpen(roundScreen)) << "the round stays while the rocket daubs";
        ExpectPasses(bingo.player().Click(At(settings, "Content/CloseButton")));
        bingo.player().Wait(0.4);
        ASSERT_FALSE(EachCardHasMoreLines(before));
        ExpectPasses(bingo.player().Click(At(hud, "GameTime/EndButton")));
    }
    bool endedEarly = false;
    for (double waited = 0; waited < 3.2 && !EachCardHasMoreLines(before);
         waited += engine::SceneDriver::frameTime) {
        endedEarly = endedEarly || bingo.IsOpen(At(overlay, "GameOverTip"));
        bingo.player().Frames(1);
    }
    ASSERT_TRUE(EachCardHasMoreLines(before));
    EXPECT_FALSE(endedEarly) << "the round ends once the sweep has daubed its lines";
    EXPECT_TRUE(bingo.IsOpen(At(overlay, "GameOverTip")));
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::GameOver);
    bingo.player().Wait(2.9);
    EXPECT_EQ(OpenedSummary(bingo), nullptr);
    auto* screen = WaitForSummary(bingo, 0.2);
    ASSERT_NE(screen, nullptr);
    bingo_checks::ExpectSummaryPaysTheCards(*live, *screen);
}

INSTANTIATE_TEST_SUITE_P(Endings, VideoBingoRocketAtTheEnd,
                         ::testing::Values(RocketCase{"EndButton", Ending::EndButton},
                                           RocketCase{"Clock", Ending::Clock}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LastCallCase {
    const char* name;
    double endAfter;      // seconds between the last call and End
    bool powerUpInFlight; // a fired auto-select power-up has not landed yet
};

class VideoBingoEndAfterTheLastCall : public ::testing::TestWithParam<LastCallCase> {};

// End pressed right after the last call, with auto-daub on: the call's cells, and any automatic
// daub still on its way, are daubed and paid before the summary counts the cards.
TEST_P(VideoBingoEndAfterTheLastCall, EndRightAfterTheLastCallDaubsItFirst) {
    TempFolder data;
    VideoBingoPlayer bingo(data.path);
    VideoBingoPlayer::SetStocks({}, 0);
    PlayerDataMannager::systemyCallNumberSpeedLevel(4);
    PlayerDataMannager::vdioBingoIsAutoSelectNumber(1);
    bingo.PlayRound(6);
    auto* live = VideoBingoPlayer::Round();
    bingo.WaitUntil([live] { return live->caller().IsUsedUp(); }, 200);
    const int last = live->caller().ShowedNumbers().back();
    bool held = false;
    for (const auto& panel : live->m_Panels) {
        held = held || !panel->GetNodesByNumber(last, false).empty();
    }
    ASSERT_TRUE(held) << "the last call must be on a card for the case to mean anything";
    if (GetParam().powerUpInFlight) {
        VideoBingoPlayer::Card(1)->AutoDeleaySelect(ItemType::AutoSelect2, 1, nullptr, true);
    }
    bingo.player().Wait(GetParam().endAfter);
    ExpectPasses(bingo.player().Click(At(hud, "GameTime/EndButton")));
    auto* screen = WaitForSummary(bingo, 3.5);
    ASSERT_NE(screen, nullptr);
    for (int number : live->caller().ShowedNumbers()) {
        for (const auto& panel : live->m_Panels) {
            EXPECT_TRUE(panel->GetNodesByNumber(number, false).empty())
                << number << " left undaubed on card " << panel->PanalId;
        }
    }
    bingo_checks::ExpectSummaryPaysTheCards(*live, *screen);
}

INSTANTIATE_TEST_SUITE_P(Moments, VideoBingoEndAfterTheLastCall,
                         ::testing::Values(LastCallCase{"AtTheCall", 0, false},
                                           LastCallCase{"BeforeItsAutoDaub", 1.2, false},
                                           LastCallCase{"WithAPowerUpInFlight", 0.3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
