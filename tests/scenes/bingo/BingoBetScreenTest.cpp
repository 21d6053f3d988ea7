// The bingo bet screen as the lobby's entries open it: the card count, the bet steps, the totals
// and payout rows, the jackpot, paying to start, the gem shop, and the ways back to the lobby.
#include "engine/json/Json.h"
#include "scenes/bingo/SpeedBingoPlayer.h"

#include "app/format/TextFormat.h"
#include "app/screens/GamePlayPosManager.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Toggle.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace bingo_scenes;
using BingoTime::PlayerDataMannager;

namespace {

constexpr const char* lobby = "Canvas/UIRoot/VideoPokerTypeSelect";
constexpr const char* gemShop = "Canvas/UIRoot/ShopPanel";
constexpr const char* clickSound = "oneshot:Sound/Bingo/button_click";

// Every path a test passes in is relative to the bet screen's root object.
std::string BetPath(const std::string& child) {
    return std::string(betScreen) + "/" + child;
}

class BetScreen : public ::testing::Test {
protected:
    // The screen open and set up, as the lobby's button leaves it.
    void Open() {
        bingo.OpenBetScreen();
        bingo.player().Wait(0.3);
    }

    // A path without text reads as "<missing>", so a wrong path fails its comparison with a
    // readable value.
    std::string Text(const std::string& child) {
        return bingo.player().TextAt(BetPath(child)).value_or("<missing>");
    }

    // `from` is the length of the sound list noted before the action, so only entries added after
    // it are counted; it must not exceed the current length, or the start iterator passes the end.
    int ClicksSince(std::size_t from) {
        const auto& sounds = bingo.session().SoundsPlayed();
        return static_cast<int>(
            std::count(sounds.begin() + static_cast<std::ptrdiff_t>(from), sounds.end(), clickSound));
    }

    // `cards` is the number in the object's name, not the stored index. A card that isn't found
    // reads as off, so only a true result also proves that the object exists.
    bool CardToggleOn(int cards) {
        const engine::Object* card =
            bingo.player().Find(BetPath("YaZhuTip/UseCarList/ItemList/Card" + std::to_string(cards)));
        return card != nullptr && card->GetComponent<engine::Toggle>()->IsOn();
    }

    // Declared before the player, whose initializer reads data.path; members are destroyed in
    // reverse order, so the folder also outlasts the running game.
    TempFolder data;
    SpeedBingoPlayer bingo{data.path};
};

TEST_F(BetScreen, TheRememberedCardCountShowsWithoutAClick) {
    // The stored value is an index, not a count: 0 is one card and 2 is four cards. It has to be
    // set before Open, because the screen reads it while opening.
    PrefsKeys::playerLastCardCountIndex.Set("SpecialBingo", 2);
    const std::size_t before = bingo.session().SoundsPlayed().size();
    Open();
    EXPECT_TRUE(CardToggleOn(4));
    EXPECT_FALSE(CardToggleOn(2));
    EXPECT_EQ(PlayerDataMannager::CardCount, 4);
    EXPECT_EQ(ClicksSince(before), 0);
    // Four cards at the lowest bet of 1 each.
    EXPECT_EQ(Text("YaZhuTip/UseCarList/TotalBet"), "4");
}

TEST_F(BetScreen, CardsAndBetStepsSetTheTotalsAndRowsAndTheJackpotGrowsAndIsStored) {
    PlayerGlobalData::PlayerDiamonCount(1000); // 1000 / 40 = 25: the default is 20 of 1, 2, 5, 10, 20, 50
    Open();
    EXPECT_EQ(Text("YaZhuTip/UseCount/Count"), "20");
    std::size_t before = bingo.session().SoundsPlayed().size();
    bingo.ChooseCards(4);
    EXPECT_EQ(ClicksSince(before), 1) << "only the toggle turned on clicks";
    EXPECT_EQ(PlayerDataMannager::CardCount, 4);
    EXPECT_EQ(PrefsKeys::playerLastCardCountIndex.Get("SpecialBingo"), 2);
    // Four cards at 20 each come to 80.
    EXPECT_EQ(Text("YaZhuTip/UseCarList/TotalBet"), "80");

    // The steps run on from each other. From 20, one Add gives 50 and two more stay there; three
    // Reduces go 20, 10, 5; four more go 2, 1, 1, 1. The total is the bet times the four cards,
    // and row n pays n times the bet, so at 5 the rows are 5, 10, 15, 20.
    const struct {
        const char* button;
        int presses;
        const char* perCard;
        const char* total;
        std::array<const char*, 4> rows;
    } steps[] = {
        {"Add", 1, "50", "200", {"50", "100", "150", "200"}},
        {"Add", 2, "50", "200", {"50", "100", "150", "200"}}, // past the top
        {"Reduce", 3, "5", "20", {"5", "10", "15", "20"}},
        {"Reduce", 4, "1", "4", {"1", "2", "3", "4"}}, // past the bottom
    };
    for (const auto& step : steps) {
        // Marked again for each step, so that the count covers this step's presses alone.
        before = bingo.session().SoundsPlayed().size();
        for (int press = 0; press < step.presses; ++press) {
            ExpectPasses(bingo.player().Click(BetPath(std::string("YaZhuTip/UseCount/") + step.button)));
        }
        EXPECT_EQ(ClicksSince(before), step.presses) << "every press clicks, even at an end";
        EXPECT_EQ(Text("YaZhuTip/UseCount/Count"), step.perCard) << step.button;
        EXPECT_EQ(Text("YaZhuTip/UseCarList/TotalBet"), step.total) << step.button;
        for (int row = 0; row < 4; ++row) {
            EXPECT_EQ(Text("YaZhuTip/BingModleList/Row" + std::to_string(row + 1) + "/Number"),
                      step.rows[static_cast<std::size_t>(row)])
                << step.button << " row " << row + 1;
        }
    }
    // The remembered step is an index into the bet list, so 0 stands for the bet of 1.
    EXPECT_EQ(PlayerGlobalData::lastYaZhuLevel(), 0);

    // The jackpot rises by 10 to 199 about once a second, every step stored at once.
    const std::int64_t start = PlayerDataMannager::DaJiangNumber();
    bingo.player().Wait(3.5);
    const std::int64_t grown = PlayerDataMannager::DaJiangNumber();
    // In 3.5 seconds the jackpot takes three or four steps, so it gains at least 3 * 10 = 30 and
    // at most 4 * 199 = 796.
    EXPECT_GE(grown - start, 3 * 10);
    EXPECT_LE(grown - start, 4 * 199);
    EXPECT_EQ(Text("YaZhuTip/DaJiang/DajiangObj/Text"), TextFormat::GetMonoyString(grown, ',', 3));
    const auto stored = engine::Json::Read(engine::Prefs::GetString(PrefsKeys::gameDataBigJiangData.name));
    // Read back from the preferences rather than from the live value; equality shows that the
    // latest rise has already been written.
    EXPECT_EQ(stored["2"]["jackpot"], grown);
}

TEST_F(BetScreen, ARememberedBetStepLastsTheRunAndOneOutsideTheListIsDropped) {
    Open();
    // Moves from the default bet of 1 to 2, which is index 1 of the list.
    ExpectPasses(bingo.player().Click(BetPath("YaZhuTip/UseCount/Add")));
    ExpectPasses(bingo.player().Click(BetPath("TopBar/Home")));
    // The bet screen is gone by now, so the next Open builds a new one that has to take its bet
    // from the remembered step.
    bingo.player().Wait(1.2);
    Open();
    EXPECT_EQ(Text("YaZhuTip/UseCount/Count"), "2");
    ExpectPasses(bingo.player().Click(BetPath("TopBar/Home")));
    bingo.player().Wait(1.2);
    // Index 17 lies beyond the six bets. Opening falls back to the default bet of 1 and resets the
    // remembered index to -1.
    PlayerGlobalData::lastYaZhuLevel(17);
    // Capturing starts before Open because the line is logged while the screen opens.
    engine::testing::LogCapture log;
    Open();
    EXPECT_EQ(Text("YaZhuTip/UseCount/Count"), "1");
    EXPECT_EQ(PlayerGlobalData::lastYaZhuLevel(), -1);
    EXPECT_NE(log.Text().find("remembered bet step 17"), std::string::npos);
}

TEST_F(BetScreen, StartWithExactlyEnoughGemsOpensTheRoundAndTheBetScreenClosesLater) {
    Open();
    bingo.ChooseCards(2);
    ExpectPasses(bingo.player().Click(BetPath("YaZhuTip/UseCount/Add"))); // 2 a card
    // Two cards at 2 each cost exactly 4. The gems are set after the bet is chosen, since the
    // default bet depends on the gems held when the screen opens.
    PlayerGlobalData::PlayerDiamonCount(4);
    bingo.PressStart();
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), 0);
    EXPECT_EQ(PlayerGlobalData::playerNowPlayTime(), 1);
    bingo.player().Frames(2);
    EXPECT_TRUE(bingo.IsOpen(roundScreen));
    // The two frames and 0.8 s stay short of the second; the further 0.4 s below goes past it.
    bingo.player().Wait(0.8);
    EXPECT_TRUE(bingo.IsOpen(betScreen)) << "it stays under the round for a second";
    bingo.player().Wait(0.4);
    EXPECT_EQ(bingo.player().Find(betScreen), nullptr);
}

TEST_F(BetScreen, TooFewGemsAskForTheGemShopAndDebitNothing) {
    Open();
    bingo.ChooseCards(2);
    ExpectPasses(bingo.player().Click(BetPath("YaZhuTip/UseCount/Add")));
    // One gem short of the 4 that two cards at 2 cost.
    PlayerGlobalData::PlayerDiamonCount(3);
    bingo.PressStart();
    bingo.player().Wait(0.5);
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), 3);
    EXPECT_EQ(PlayerGlobalData::playerNowPlayTime(), 0);
    EXPECT_TRUE(bingo.IsOpen(gemShop));
    ExpectPasses(bingo.player().ExpectActive(std::string(gemShop) + "/Content/BuyDiamon", true));
    EXPECT_FALSE(bingo.IsOpen(roundScreen));
    EXPECT_TRUE(bingo.IsOpen(betScreen));
}

TEST_F(BetScreen, ADoubleStartPaysOnce) {
    Open();
    PlayerGlobalData::PlayerDiamonCount(10);
    // Two presses come within one frame and a third comes a frame later, which covers both a fast
    // double tap and a press while the round is opening. The default bet costs 2, so 10 becomes 8;
    // a second payment would leave 6.
    bingo.PressStart();
    bingo.PressStart();
    bingo.player().Frames(1);
    bingo.PressStart();
    EXPECT_EQ(PlayerGlobalData::PlayerDiamonCount(), 8);
    EXPECT_EQ(PlayerGlobalData::playerNowPlayTime(), 1);
}

TEST_F(BetScreen, EachFamilyRemembersItsOwnCardCount) {
    Open();
    bingo.ChooseCards(6);
    ExpectPasses(bingo.player().Click(BetPath("TopBar/Home")));
    bingo.player().Wait(1.2);
    ExpectPasses(bingo.player().Click(std::string(lobby) + "/Bottom/VideoBingo"));
    bingo.player().Wait(1.2);
    EXPECT_EQ(GameTypeMannager::gamePlayType, GamePalyType::VideoBingo);
    EXPECT_TRUE(CardToggleOn(2)) << "the video bet screen starts at its own default";
    // Stored under the video family's own key as index 0. Reopening the speed screen must still
    // give six cards, which shows that neither choice overwrites the other.
    bingo.ChooseCards(1);
    EXPECT_EQ(PrefsKeys::playerLastCardCountIndex.Get("VideoBingo"), 0);
    ExpectPasses(bingo.player().Click(BetPath("TopBar/Home")));
    bingo.player().Wait(1.2);
    Open();
    EXPECT_TRUE(CardToggleOn(6));
    EXPECT_EQ(PlayerDataMannager::CardCount, 6);
}

TEST_F(BetScreen, HomeAndTheBackKeyReachTheLobby) {
    Open();
    EXPECT_TRUE(GamePlayPosManager::instance().canUseEscapeBack);
    ExpectPasses(bingo.player().Click(BetPath("TopBar/Home")));
    bingo.player().Wait(1.2);
    EXPECT_TRUE(bingo.IsOpen(lobby));
    EXPECT_EQ(bingo.player().Find(betScreen), nullptr);
    // Opened a second time so that the back key is tried from the same state as the Home button.
    Open();
    ExpectPasses(bingo.player().PressBack());
    bingo.player().Wait(1.2);
    EXPECT_TRUE(bingo.IsOpen(lobby));
    EXPECT_EQ(bingo.player().Find(betScreen), nullptr);
}

TEST_F(BetScreen, TheJackpotTipFadesInAndIsHiddenHalfASecondAfterItsClose) {
    Open();
    ExpectPasses(bingo.player().ExpectActive(BetPath("DaJiangTip"), false));
    ExpectPasses(bingo.player().Click(BetPath("YaZhuTip/DaJiang/DajiangObj/Tip")));
    bingo.player().Wait(0.6);
    ExpectPasses(bingo.player().ExpectActive(BetPath("DaJiangTip"), true));
    ExpectPasses(bingo.player().Click(BetPath("DaJiangTip/Content/CloseButton")));
    // At 0.3 s the closing tip is still active; the second wait brings it to 0.6 s, past the half
    // second.
    bingo.player().Wait(0.3);
    ExpectPasses(bingo.player().ExpectActive(BetPath("DaJiangTip"), true));
    bingo.player().Wait(0.3);
    ExpectPasses(bingo.player().ExpectActive(BetPath("DaJiangTip"), false));
}

TEST_F(BetScreen, AnOutOfRangeCardIndexChoosesTwoCardsWithALogLine) {
    // Set before Open, which is when the index is turned into a card count.
    PrefsKeys::playerLastCardCountIndex.Set("SpecialBingo", 9);
    engine::testing::LogCapture log;
    Open();
    EXPECT_TRUE(CardToggleOn(2));
    EXPECT_EQ(PlayerDataMannager::CardCount, 2);
    EXPECT_NE(log.Text().find("remembered card count 9"), std::string::npos);
}

// A level whose bet list holds 0 and text: those are left out with log lines, and the screen
// bets from what is left.
TEST(BetScreenBadInput, ABetListHoldingZeroOrTextKeepsOnlyItsPositiveLevels) {
    TempFolder resources;
    // The whole resource tree is copied so that the edited level table stays in this test's own
    // folder.
    std::filesystem::copy(ORVANTA_RESOURCE_DIR, resources.path, std::filesystem::copy_options::recursive);
    const auto table = resources.path / "GameData/GameLevelData.json";
    std::ifstream in(table);
    engine::Json::Value levels = engine::Json::Read(std::string(std::istreambuf_iterator<char>(in), {}));
    // Of these four entries only 20 and 50 are positive numbers, so the list the screen uses
    // becomes 20, 50.
    levels["2"]["yazhulevel"] = engine::Json::Value::parse(R"([0, "ten", 20, 50])");
    resources.Write("GameData/GameLevelData.json", engine::Json::Write(levels));
    TempFolder data;
    // Started only after the table is written, and without the fixture, because this game needs
    // its own resource folder. The welcome screen must therefore be accepted here before the lobby
    // can be used.
    engine::testing::GameSession game(data.path, resources.path);
    game.player().Wait(0.1);
    ExpectPasses(game.player().Click("Canvas/UIRoot/WelcomeUI/Content/Accept"));
    game.player().Wait(3);
    engine::testing::LogCapture log;
    ExpectPasses(game.player().Click("Canvas/UIRoot/VideoPokerTypeSelect/Bottom/SpecialBingo"));
    game.player().Wait(1.2);
    EXPECT_NE(log.Text().find("bet level 0 of bingo level 2"), std::string::npos);
    EXPECT_EQ(game.player().TextAt(BetPath("YaZhuTip/UseCount/Count")), "20");
    ExpectPasses(game.player().Click(BetPath("YaZhuTip/UseCount/Add")));
    EXPECT_EQ(game.player().TextAt(BetPath("YaZhuTip/UseCount/Count")), "50");
    // The first Reduce goes from 50 to 20 and the second stays at 20, so the dropped entries can't
    // be reached from below.
    ExpectPasses(game.player().Click(BetPath("YaZhuTip/UseCount/Reduce")));
    ExpectPasses(game.player().Click(BetPath("YaZhuTip/UseCount/Reduce")));
    EXPECT_EQ(game.player().TextAt(BetPath("YaZhuTip/UseCount/Count")), "20");
}

} // namespace
