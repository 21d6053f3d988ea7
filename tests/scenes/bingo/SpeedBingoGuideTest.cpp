// The bingo tutorials as a new player meets them: the bet screen's offer and its three places,
// then the scripted first speed round, and the paths off that road.
#include "SpeedBingoPlayer.h"

#include "app/guide/GuideManager.h"
#include "app/startup/AppConst.h"
#include "bingo/bet/BingYaZhuaCtrl.h"
#include "bingo/video/BingoGuideSeam.h"
#include "engine/store/Prefs.h"
#include "scenes/GuideHole.h"
#include "scenes/LobbySession.h"
#include "support/LogCapture.h"
#include "tutorials/bingo/BingoGuidePanel.h"
#include "tutorials/bingo/SpecialBingoGuidePanel.h"

#include <gtest/gtest.h>

namespace {

using namespace bingo_scenes;
using BingoTime::BingoGameUiCtrl;
using BingoTime::GameState;
using BingoTime::PlayerDataMannager;

constexpr const char* guidePanel = "Canvas/UIRoot/BingoGuidePanel";
constexpr const char* speedPanel = "Canvas/UIRoot/SpecialBingoGuidePanel";
constexpr const char* nextBall = "Canvas/UIRoot/BingoGame/GameContent/NextBall";
const std::string speedGreeting = "Hi, Nice to meet you, Let me introduce you how to play Special Bingo!";

std::string Guide(const std::string& part) {
    return std::string(guidePanel) + "/Common/" + part;
}
std::string Speed(const std::string& part) {
    return std::string(speedPanel) + "/Content/" + part;
}
int LineFlag(const char* family) {
    return engine::Prefs::GetInt(std::string(family) + "LineKey", 0);
}

class SpeedBingoGuide : public ::testing::Test {
protected:
    explicit SpeedBingoGuide(const std::filesystem::path& resources = ORVANTA_RESOURCE_DIR)
        : bingo(folder.path, GameSession::Player::New, resources) {
        DeclineTheVideoPokerOffer();
    }
    ~SpeedBingoGuide() override { AppConst::TestGuide = false; }

    engine::SceneDriver& player() { return bingo.player(); }
    engine::Object& At(const std::string& path) {
        engine::Object* found = player().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    bool Shows(const std::string& path) {
        const engine::Object* found = player().Find(path);
        return found != nullptr && found->ActiveInHierarchy();
    }
    void WaitFor(const std::string& path, double seconds = 6) {
        bingo.WaitUntil([this, path] { return Shows(path); }, seconds);
    }

    // The video poker line's offer in the lobby, declined as a player who came for bingo does.
    void DeclineTheVideoPokerOffer() {
        const std::string no = "Canvas/UIRoot/VideoPokerGuidePanel/Hint_1/TexBox/No";
        WaitFor(no);
        ExpectPasses(player().Click(no));
        player().Wait(0.5);
        ASSERT_EQ(LineFlag("VideoPokers"), 1);
    }

    void ExpectHoleOver(const std::string& overlay, const engine::Object& target) {
        const auto* mask = At(overlay).GetComponent<HightLinghtMask>();
        ASSERT_NE(mask, nullptr) << overlay;
        player().Frames(1);
        const std::optional<guidetest::Box> hole = guidetest::DrawnHole(*mask);
        ASSERT_TRUE(hole.has_value()) << overlay << " draws no hole";
        const guidetest::Box wanted = guidetest::BoxOf(target);
        for (const auto& [got, want] : {std::pair{hole->min, wanted.min}, std::pair{hole->max, wanted.max}}) {
            EXPECT_NEAR(got.x, want.x, 0.5) << overlay << " over " << target.Path();
            EXPECT_NEAR(got.y, want.y, 0.5) << overlay << " over " << target.Path();
        }
    }

    // The offer has opened over the bet screen and typed its greeting.
    void ReadTheOffer() {
        bingo.OpenBetScreen();
        WaitFor(Guide("Hint_1"), 1);
        WaitFor(Guide("Hint_1/Yes"), 2.5);
        ExpectPasses(player().ExpectText(Guide("Hint_1/TexBox/Text"), speedGreeting));
    }

    // Yes at step 0; step 1 frames its three places, each with the hole over its part of the
    // bet screen, and its button comes with the third.
    void WalkTheThreePlaces() {
        ExpectPasses(player().Click(Guide("Hint_1/Yes")));
        player().Frames(2);
        ASSERT_TRUE(Shows(Guide("Hint_2")));
        const char* places[] = {"YaZhuTip/UseCarList", "YaZhuTip/UseCount", "BuyButton/PlayBinoNow"};
        for (int place = 0; place < 3; ++place) {
            EXPECT_TRUE(Shows(Guide("Hint_2/Hight" + std::to_string(place + 1))));
            EXPECT_EQ(Shows(Guide("Hint_2/Button")), place == 2) << place;
            ExpectHoleOver(Guide("Hint_2"), At(std::string(betScreen) + "/" + places[place]));
            player().Wait(1.5);
        }
        ASSERT_TRUE(Shows(Guide("Hint_2/Button")));
    }

    // The round's first call has come and its hint shows.
    void StartTheTutorialRound() {
        ExpectPasses(player().Click(Guide("Hint_2/Button")));
        player().Frames(2);
        EXPECT_EQ(player().Find(guidePanel), nullptr) << "the speed line closes the bet screen's panel";
        player().Wait(3);
        WaitFor("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok", 2);
        ExpectPasses(player().Click("Canvas/UIRoot/MessageBoxBingoTip/Content/Ok"));
        bingo.WaitUntil([] { return PlayerDataMannager::gameState == GameState::PlayIng; }, 5);
        player().Wait(0.4);
    }

    // The clock stands while a hint shows.
    void ExpectTheClockStands() {
        const double before = SpeedBingoPlayer::Round()->SecondsLeft();
        player().Wait(1.5);
        EXPECT_DOUBLE_EQ(SpeedBingoPlayer::Round()->SecondsLeft(), before);
    }

    // The hint of a planned call over the first card's cell.
    void ExpectCellHint(int cell) {
        EXPECT_TRUE(Shows(Speed("Hint_Pos")));
        EXPECT_FALSE(Shows(Speed("NextBallShow")));
        ExpectHoleOver(Speed("Hint_Pos"), At(CellPath(1, cell)));
        EXPECT_EQ(SpeedBingoPlayer::Round()->currentNumber, SpeedBingoPlayer::NumbersAt(1, {cell}).front());
    }

    engine::testing::TempFolder folder;
    SpeedBingoPlayer bingo;
};

// The whole first round: the offer, the three places, then five planned calls, each hinted with
// the clock standing, and the closing box that stores the line before its Ok ends the round.
TEST_F(SpeedBingoGuide, TheFirstSpeedRoundIsGuidedFromTheBetScreenToTheSummary) {
    ReadTheOffer();
    WalkTheThreePlaces();
    // The overlay takes the presses meant for the bet screen.
    const int bet = PlayerDataMannager::PerBitCardCount;
    ExpectPasses(player().Click(std::string(betScreen) + "/YaZhuTip/UseCount/Add"));
    EXPECT_EQ(PlayerDataMannager::PerBitCardCount, bet);
    const int gems = PlayerGlobalData::PlayerDiamonCount();
    StartTheTutorialRound();
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems - PlayerDataMannager::CardCount * bet);

    BingoGameUiCtrl* round = SpeedBingoPlayer::Round();
    ASSERT_NE(round, nullptr);
    ASSERT_TRUE(round->openingGuide);
    // Call 1: the pointer on cell 14 and the figure's greeting.
    ExpectCellHint(14);
    EXPECT_TRUE(Shows(Speed("WoManHint")));
    ExpectTheClockStands();
    ASSERT_TRUE(bingo.DaubCalledBall());
    player().Wait(0.1);
    EXPECT_FALSE(Shows(Speed("Hint_Pos")));
    player().Wait(0.4);
    // Call 2: cell 13, without the figure.
    ExpectCellHint(13);
    EXPECT_FALSE(Shows(Speed("WoManHint")));
    ExpectTheClockStands();
    ASSERT_TRUE(bingo.DaubCalledBall());
    player().Wait(0.5);
    // Call 3: the banned ball, on no card; the next-ball button is lit and lets the press pass.
    EXPECT_EQ(round->currentNumber, round->gobalBanBall);
    EXPECT_TRUE(round->CheckCanChangeNumber());
    EXPECT_FALSE(Shows(Speed("Hint_Pos")));
    EXPECT_TRUE(Shows(Speed("NextBallShow")));
    ExpectHoleOver(Speed("NextBallShow"), At(nextBall));
    ExpectTheClockStands();
    const double left = round->SecondsLeft();
    ExpectPasses(player().Click(nextBall));
    EXPECT_GT(round->SecondsLeft(), left - 1) << "no penalty: the clock only runs on";
    player().Wait(0.5);
    // Calls 4 and 5: cells 11 and 10, whose daub completes the column.
    ExpectCellHint(11);
    ASSERT_TRUE(bingo.DaubCalledBall());
    player().Wait(0.5);
    ExpectCellHint(10);
    ExpectTheClockStands();
    ASSERT_TRUE(bingo.DaubCalledBall());
    WaitFor(Speed("GuideEnd"), 0.7);
    EXPECT_EQ(LineFlag("SpecialBingo"), 1) << "stored when the box opens, before its Ok";
    EXPECT_FALSE(round->openingGuide);
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::Init);
    EXPECT_FALSE(Shows(Speed("GuideEnd/Ok")));
    WaitFor(Speed("GuideEnd/Ok"), 2.5);
    ExpectPasses(player().Click(Speed("GuideEnd/Ok")));
    player().Frames(2);
    EXPECT_EQ(player().Find(speedPanel), nullptr);
    EXPECT_EQ(PlayerDataMannager::gameState, GameState::GameOver);
    EXPECT_GE(PlayerDataMannager::getAllBingoCount, 1) << "the middle column";
    bingo.WaitUntil([this] { return bingo.IsOpen(summaryScreen); }, 4.5);

    // The next visit offers nothing and its round plays as any other.
    bingo.WaitUntil(
        [] {
            return BingoTime::BingoTimeSumaryCtrl::instance &&
                   BingoTime::BingoTimeSumaryCtrl::instance->ButtonsShown();
        },
        40);
    ExpectPasses(player().Click(std::string(summaryScreen) + "/Content/ContinueButton"));
    player().Wait(1.5);
    EXPECT_EQ(player().Find(guidePanel), nullptr);
    bingo.StartRound();
    ASSERT_NE(SpeedBingoPlayer::Round(), nullptr);
    EXPECT_FALSE(SpeedBingoPlayer::Round()->openingGuide);
    EXPECT_FALSE(PlayerDataMannager::SpecailGuideUsedOnlyFirstUsed.has_value());
    player().Wait(1);
    EXPECT_EQ(player().Find(speedPanel), nullptr);
    EXPECT_LT(SpeedBingoPlayer::Round()->SecondsLeft(), 70.0) << "the clock runs";
}

// "No" at the offer ends only the speed line and closes the panel; the round is a normal one.
TEST_F(SpeedBingoGuide, DecliningTheOfferWritesOnlyItsOwnKey) {
    engine::testing::LogCapture log;
    ReadTheOffer();
    ExpectPasses(player().Click(Guide("Hint_1/No")));
    player().Frames(2);
    EXPECT_EQ(LineFlag("SpecialBingo"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("VideoBingoLineKey"));
    EXPECT_EQ(player().Find(guidePanel), nullptr);
    EXPECT_NE(log.Text().find("EndType..SpecialBingo"), std::string::npos);
    bingo.StartRound();
    EXPECT_FALSE(SpeedBingoPlayer::Round()->openingGuide);
}

// The video bingo line on its bet screen: its own greeting; "No" ends only that line, and after
// step 1 the panel stays open for the round, showing no step and taking no press.
TEST_F(SpeedBingoGuide, TheVideoBingoBetScreenOffersItsOwnLine) {
    const std::string videoGreeting = "Hi, Nice to meet you, Let me introduce you how to play Video Bingo!";
    ExpectPasses(player().Click("Canvas/UIRoot/VideoPokerTypeSelect/Bottom/VideoBingo"));
    player().Wait(1.2);
    WaitFor(Guide("Hint_1/Yes"), 2.5);
    ExpectPasses(player().ExpectText(Guide("Hint_1/TexBox/Text"), videoGreeting));
    WalkTheThreePlaces();
    ExpectPasses(player().Click(Guide("Hint_2/Button")));
    ASSERT_NE(BingoTime::BingoGuideSeam::PanelUI(), nullptr) << "the video line keeps its panel";
    EXPECT_EQ(BingoTime::BingoGuideSeam::PanelUI(), player().Find(guidePanel));
    EXPECT_FALSE(Shows(Guide("Hint_1")));
    EXPECT_FALSE(Shows(Guide("Hint_2")));
    EXPECT_EQ(LineFlag("VideoBingo"), 0);
}

TEST_F(SpeedBingoGuide, DecliningTheVideoOfferWritesOnlyItsOwnKey) {
    ExpectPasses(player().Click("Canvas/UIRoot/VideoPokerTypeSelect/Bottom/VideoBingo"));
    player().Wait(1.2);
    WaitFor(Guide("Hint_1/No"), 2.5);
    ExpectPasses(player().Click(Guide("Hint_1/No")));
    player().Frames(2);
    EXPECT_EQ(LineFlag("VideoBingo"), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("SpecialBingoLineKey"));
    EXPECT_EQ(player().Find(guidePanel), nullptr);
}

// Too few gems at step 1: the gem shop is asked for, nothing is paid, and nothing of the guide
// is left over the bet screen; a later Start plays the tutorial round.
TEST_F(SpeedBingoGuide, ShortGemsAtTheLastPlaceLeaveNothingBlocking) {
    ReadTheOffer();
    WalkTheThreePlaces();
    PlayerGlobalData::PlayerDiamonCount(0);
    ExpectPasses(player().Click(Guide("Hint_2/Button")));
    player().Wait(0.5);
    EXPECT_EQ(player().Find(guidePanel), nullptr);
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), 0);
    EXPECT_FALSE(bingo.IsOpen(roundScreen));
    EXPECT_EQ(LineFlag("SpecialBingo"), 0);
}

// The delayed Start of step 1 and a press of Start in the meantime pay once.
TEST_F(SpeedBingoGuide, TheTutorialsDelayedStartPaysOnce) {
    ReadTheOffer();
    WalkTheThreePlaces();
    const int gems = PlayerGlobalData::PlayerDiamonCount();
    const int total = PlayerDataMannager::CardCount * PlayerDataMannager::PerBitCardCount;
    ExpectPasses(player().Click(Guide("Hint_2/Button")));
    bingo.PressStart();
    player().Wait(1.5);
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), gems - total);
}

// With the test switch on, a returning player meets the offer and the guided round again.
TEST_F(SpeedBingoGuide, TheTestSwitchRunsTheLineAgain) {
    GameSession::StoreTutorialsDone();
    AppConst::TestGuide = true;
    ReadTheOffer();
    WalkTheThreePlaces();
    StartTheTutorialRound();
    EXPECT_TRUE(SpeedBingoPlayer::Round()->openingGuide);
    EXPECT_TRUE(Shows(Speed("Hint_Pos")));
}

// Home mid-tutorial forfeits the round: the hints go with it, nothing blocks the bet screen,
// and the line is offered again.
TEST_F(SpeedBingoGuide, LeavingTheTutorialRoundTakesItsHintsAlong) {
    ReadTheOffer();
    WalkTheThreePlaces();
    StartTheTutorialRound();
    ASSERT_TRUE(Shows(Speed("Hint_Pos")));
    ExpectPasses(player().Click(std::string(hud) + "/BackHome"));
    player().Wait(2.5);
    EXPECT_EQ(player().Find(speedPanel), nullptr);
    EXPECT_EQ(LineFlag("SpecialBingo"), 0);
    EXPECT_TRUE(bingo.IsOpen(betScreen));
    WaitFor(Guide("Hint_1/Yes"), 2.5);
}

// Without the speed panel's template the round leaves its tutorial: the clock runs, the plan is
// dropped and the log says so.
class SpeedBingoGuideWithoutItsPanel : public SpeedBingoGuide {
protected:
    static const std::filesystem::path& Resources() {
        static const lobbytest::ResourceCopy copy({}, {"Prefabs/Guide/SpecialBingoGuidePanel.prefab"});
        return copy.path();
    }
    SpeedBingoGuideWithoutItsPanel() : SpeedBingoGuide(Resources()) {}
};

TEST_F(SpeedBingoGuideWithoutItsPanel, TheRoundPlaysAsAnyOther) {
    ReadTheOffer();
    WalkTheThreePlaces();
    engine::testing::LogCapture log;
    StartTheTutorialRound();
    BingoGameUiCtrl* round = SpeedBingoPlayer::Round();
    ASSERT_NE(round, nullptr);
    EXPECT_FALSE(round->openingGuide);
    EXPECT_FALSE(round->PauseTime);
    EXPECT_TRUE(round->guideBallPlan.empty());
    EXPECT_NE(log.Text().find("plays on as any other"), std::string::npos) << log.Text();
    const double before = round->SecondsLeft();
    player().Wait(1);
    EXPECT_LT(round->SecondsLeft(), before);
}

} // namespace
