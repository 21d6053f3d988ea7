// The earlier table bar and paytable display over the live table, in their developer scene: they
// drive the table, share its stored coins, speed and denomination, and show its paytable.
#include "app/data/PlayerGlobalData.h"
#include "app/data/PrefsKeys.h"
#include "app/format/TextFormat.h"
#include "app/widgets/AnimButton.h"
#include "app/widgets/YaZhuPanelCtrl.h"
#include "engine/core/Object.h"
#include "engine/random/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "poker/rules/GameDefine.h"
#include "poker/table/GamePanel.h"
#include "poker/table/round/GameManager.h"
#include "poker/table/superseded/PokerBottomUI.h"
#include "poker/table/superseded/PokerRewardDisplyUI.h"
#include "support/GameSession.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

// Scene path of the table panel. The path helpers below build on it, and the Back test takes its
// absence to mean that the table has been left.
constexpr const char* table = "Canvas/UIRoot/GameMultiVPPanel";
// The whole log entry for a button click. SoundsOf compares entire strings, so the prefix and
// folder have to match exactly.
constexpr const char* click = "oneshot:Sound/VideoPoker/button_click";

// Runs each test in a freshly opened game on its own data folder. Tests act through button paths,
// as a player would, or call a component directly for input no button can give, then compare the
// scene's texts with the stored keys and the statics of GameManager. Because those statics and the
// keys are shared by bar, display and table, a change made in one must show up in the others.
class SupersededTableTest : public ::testing::Test {
protected:
    // The members are already built when this body runs, so Open can use data.path even though
    // data is declared at the end of the class.
    SupersededTableTest() { Open(); }

    void Open() {
        game = std::make_unique<engine::testing::GameSession>(data.path, ORVANTA_RESOURCE_DIR,
                                                              engine::testing::GameSession::Player::Returning,
                                                              false, "Scenes/Legacy/SupersededTable");
        // Seeding again on every opening makes the cards repeat, whatever earlier tests drew from
        // the shared generator.
        engine::Random::Default().Seed(1);
        player().Wait(0.5);
    }
    // The stored settings of a player who played the table before, then the scene again.
    void RestartWith(int coins, int speed, int denominationIndex) {
        // The settings go into the store of the running game, and the second opening has to read
        // them back from the same data folder.
        PrefsKeys::totalBetMultiKey.Set(coins);
        PrefsKeys::LastSpeedValueKey.Set(speed);
        // The denomination is stored per payout mode. ModeName asks the live table for it, so this
        // must come before the game is closed.
        PrefsKeys::betIndexKey.Set(ModeName(), denominationIndex);
        player().Wait(0.1);
        // Closes the old game first. The assignment in Open builds the new session before it
        // releases the old one, so without this line two sessions would exist at once on one
        // folder.
        game.reset();
        Open();
    }

    engine::SceneDriver& player() { return game->player(); }
    // The accessors follow the static pointer on each call. Don't keep their result across
    // RestartWith, which closes the game that owned the object.
    GamePanel& Table() { return *GamePanel::instance; }
    PokerBottomUI& Bar() { return *PokerBottomUI::instance; }
    PokerRewardDisplyUI& Display() { return *PokerRewardDisplyUI::instance; }
    YaZhuPanelCtrl& Picker() { return *YaZhuPanelCtrl::instance; }
    std::string ModeName() { return Table().Round().CurrentPayoutMode->modeName; }

    // Overload of the accessor above: with an argument, Bar and Display give a scene path, and
    // without one the live component.
    static std::string Bar(const std::string& relative) {
        return std::string(table) + "/SupersededTable/PokerBottomUI/" + relative;
    }
    static std::string Display(const std::string& relative) {
        return std::string(table) + "/SupersededTable/PokerRewardDisplyUI/" + relative;
    }
    std::string Text(const std::string& path) { return player().TextAt(path).value_or("<none>"); }
    // A missing object counts as inactive. A check for false therefore also passes when the path
    // is wrong, while a check for true proves that the object exists.
    bool Active(const std::string& path) {
        const engine::Object* object = player().Find(path);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // The button must exist and carry an AnimButton, as neither lookup is checked.
    bool Interactable(const std::string& button) {
        return player().Find(Bar(button))->GetComponent<AnimButton>()->interactable();
    }
    void Press(const std::string& button) { EXPECT_TRUE(player().Click(Bar(button)).ok) << button; }
    // Counts the dots by their own flag and not by their parents', so the result is the speed
    // shown even if the bar itself were hidden.
    int ActiveDots() {
        int shown = 0;
        for (const auto& dot : player().Find(Bar("Speed/Grid"))->Children()) {
            shown += dot->ActiveSelf() ? 1 : 0;
        }
        return shown;
    }
    // Gives a running total, so tests take the count before an action and compare the difference.
    int SoundsOf(const char* sound) {
        return static_cast<int>(std::ranges::count(game->SoundsPlayed(), std::string(sound)));
    }
    void PlayRound() {
        Press("Deal");
        player().Wait(Table().GetFilpTotalTimes(true) + 0.3);
        Press("Deal");
        player().Wait(Table().GetFilpTotalTimes(false) + 1);
    }

    // Declared before game so that it is destroyed after it: the session closes while its folder
    // still exists.
    engine::testing::TempFolder data;
    std::unique_ptr<engine::testing::GameSession> game;
};

// Stored coins 3, speed 2 and index 4 must show as "3", two dots and "$ 1", index 4 being 100
// cents. One press each then moves coins to 4 and speed to 3, and the picker changes the
// denomination. Every change must reach the store as well as the label.
TEST_F(SupersededTableTest, TheBarAndDisplayShowTheTablesStoredSettingsAndKeepWhatTheyChange) {
    RestartWith(3, 2, 4);
    EXPECT_EQ(Text(Bar("NowBet")), "3");
    EXPECT_EQ(Text(Bar("Bet1/Text")), "3");
    EXPECT_EQ(ActiveDots(), 2);
    EXPECT_EQ(Text(Bar("YaZhuSelect/Text")), "$ 1");
    EXPECT_EQ(GameManager::m_BetBase, 100);
    EXPECT_EQ(Text(Bar("CashText")),
              TextFormat::GetMonoyString(PlayerGlobalData::PlayerDollarCount(), ',', 3));
    EXPECT_TRUE(Active(Display("BetBack"))) << "the coins' column is marked";
    EXPECT_EQ(Text(Display("GameType/Text")), Table().Round().m_LevleName);

    Press("Bet1");
    Press("Speed");
    Press("YaZhuSelect");
    // Picker rows count from 1 while stored indexes count from 0: row 6 is index 5, which is 200
    // cents or "$ 2". The choice takes effect only once Select is pressed.
    Picker().ReBuildPanle(6);
    EXPECT_TRUE(player().Click(Bar("YaZhuSelectPanel/Select")).ok);
    EXPECT_EQ(Text(Bar("YaZhuSelect/Text")), "$ 2");
    EXPECT_EQ(PrefsKeys::totalBetMultiKey.Get(), 4);
    EXPECT_EQ(PrefsKeys::LastSpeedValueKey.Get(), 3);
    EXPECT_EQ(PrefsKeys::betIndexKey.Get(ModeName()), 5);
    // With 4 coins the expected stake is 200 * 4 = 800 cents for each hand.
    EXPECT_EQ(GameManager::totalBet(), std::int64_t{200} * 4 * GameManager::HandCount)
        << "the table stakes them";
}

// Bet1 walks up to 5 and then back down to 1 instead of wrapping, so the same button can raise or
// lower the bet. After Bet5 the next Bet1 has to go down to 4. Speed has no such turn: from 5 it
// goes straight to 1.
TEST_F(SupersededTableTest, BetOnePingPongsBetFiveSetsFiveAndSpeedWrapsToOne) {
    const struct {
        std::vector<const char*> presses;
        std::vector<const char*> coinsShown;
    } cases[] = {
        {{"Bet1", "Bet1", "Bet1", "Bet1", "Bet1", "Bet1", "Bet1", "Bet1"},
         {"2", "3", "4", "5", "4", "3", "2", "1"}},
        {{"Bet5", "Bet1"}, {"5", "4"}},
    };
    for (const auto& c : cases) {
        // Sets the coins behind the bar's back, so ShowBet has to follow to bring the labels in
        // line before the first press.
        GameManager::m_BetMulti(1);
        Bar().ShowBet();
        for (std::size_t i = 0; i < c.presses.size(); ++i) {
            Press(c.presses[i]);
            EXPECT_EQ(Text(Bar("NowBet")), c.coinsShown[i]) << c.presses[i] << " press " << i;
            EXPECT_EQ(Text(Bar("Bet1/Text")), c.coinsShown[i]);
            // The paytable keeps its five coin columns whatever the bet. Only the marked one may
            // change.
            EXPECT_EQ(Display().ColumnCount(), 5);
        }
    }
    GameManager::LastSpeedIndex(5);
    Press("Speed");
    EXPECT_EQ(GameManager::LastSpeedIndex(), 1);
    EXPECT_EQ(ActiveDots(), 1);
}

// Trailing zeros go, and the point with them when nothing is left behind it: 50 cents read "$ 0.5"
// and 100 read "$ 1". Thousands get no separator, as in "$ 2500".
TEST_F(SupersededTableTest, DenominationsReadAsDollarsInTheirShortestForm) {
    const struct {
        std::int64_t cents;
        const char* text;
    } cases[] = {{1, "$ 0.01"},  {5, "$ 0.05"},      {50, "$ 0.5"},     {100, "$ 1"},
                 {2500, "$ 25"}, {250000, "$ 2500"}, {500000, "$ 5000"}};
    for (const auto& c : cases) {
        EXPECT_EQ(PokerBottomUI::DenominationText(c.cents), c.text) << c.cents;
    }
}

// Two rules meet here. A stored index outside the list falls back to the default and is written
// back corrected, whereas an index passed to the running bar goes to the nearest end: 99 to the
// last denomination, -3 to the first.
TEST_F(SupersededTableTest, AnOutOfRangeDenominationIndexIsHeldToTheList) {
    RestartWith(1, 4, 40);
    EXPECT_EQ(Text(Bar("YaZhuSelect/Text")), "$ 0.05") << "a damaged stored index reads as the default";
    EXPECT_EQ(PrefsKeys::betIndexKey.Get(ModeName()), GameManager::DefaultBetIndex);
    // Has to exist before the call, since it is the log written during that call that is searched.
    engine::testing::LogCapture log;
    Bar().IntiYaZhuText(99);
    EXPECT_EQ(GameManager::m_BetBase, GameDefine::BetBaseInfo.back());
    EXPECT_NE(log.Text().find("beyond"), std::string::npos);
    Bar().IntiYaZhuText(-3);
    EXPECT_EQ(GameManager::m_BetBase, GameDefine::BetBaseInfo.front());
    EXPECT_EQ(PrefsKeys::betIndexKey.Get(ModeName()), 0);
}

// Follows the money through one round: the stake leaves at the first Deal, and the win, which may
// be 0, arrives once the draw is paid. The checks are written for either outcome, so they don't
// depend on which cards the seed gives.
TEST_F(SupersededTableTest, ARoundThroughTheBarLocksTheControlsAndPaysOnTheTable) {
    const std::int64_t start = PlayerGlobalData::PlayerDollarCount();
    const std::int64_t stake = GameManager::totalBet();
    Press("Deal");
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), start - stake);
    // Deal itself is locked too, until the first cards have turned. A press during the flip can't
    // start the draw early.
    for (const char* button : {"Bet1", "Bet5", "Speed", "YaZhuSelect", "Deal", "Double"}) {
        EXPECT_FALSE(Interactable(button)) << button;
    }
    EXPECT_EQ(player().Find(Bar("Deal"))->GetComponent<engine::Image>()->SpriteName(), "draw");
    const int coins = GameManager::m_BetMulti();
    const int clicks = SoundsOf(click);
    // Picks a column that differs from the current bet, so that an accepted tap would be noticed.
    Display().OnSelectMulilBet(coins == 5 ? 1 : 5);
    EXPECT_EQ(GameManager::m_BetMulti(), coins) << "a column tap mid-round changes nothing";
    EXPECT_EQ(SoundsOf(click), clicks + 1) << "yet it clicks";

    // The flip time depends on the table's settings, so it is asked for and not fixed. True stands
    // for the first deal and false for the draw, each with a margin on top.
    player().Wait(Table().GetFilpTotalTimes(true) + 0.3);
    EXPECT_TRUE(Interactable("Deal")) << "the draw";
    Press("Deal");
    player().Wait(Table().GetFilpTotalTimes(false) + 1);
    // The win is read only after this phase is reached. Stopping here keeps a round that is still
    // running from being compared with an unfinished amount.
    ASSERT_EQ(Table().Phase(), GamePanel::RoundPhase::Paid);
    const std::int64_t win = GameManager::m_WinDollarRound;
    EXPECT_EQ(PlayerGlobalData::PlayerDollarCount(), start - stake + win);
    for (const char* button : {"Bet1", "Bet5", "Speed", "YaZhuSelect", "Deal"}) {
        EXPECT_TRUE(Interactable(button)) << button;
    }
    // Double opens only after a win, unlike the other controls, which come back after every round.
    EXPECT_EQ(Interactable("Double"), win != 0);
    EXPECT_NE(player().Find(Bar("Deal"))->GetComponent<engine::Image>()->SpriteName(), "draw");
    EXPECT_EQ(Text(Bar("CashText")),
              TextFormat::GetMonoyString(PlayerGlobalData::PlayerDollarCount(), ',', 3));
    EXPECT_EQ(Text(Display("Center Show Head/GamePointCredit")),
              win == 0 ? "0.00" : "$ " + TextFormat::GetMonoyIntString(win, 100));
}

// Covers three calls: a name in the paytable gets tip, amount and highlight; an unknown name gets
// tip and amount but no highlight; and false hides the tip and resets the amount to "0.00".
// Amounts are in cents, so 12345 reads "$ 123.45".
TEST_F(SupersededTableTest, TheWinInfoShowsTheTipTheAmountAndTheRowsHighlight) {
    const std::vector<std::string>& rows = Table().Round().m_DesOfReward;
    ASSERT_GE(rows.size(), 2U);
    const std::string row = rows[1];
    Display().ShowWinInfo(true, row, 12345);
    EXPECT_TRUE(Active(Display("Center Show Head/RewardTips/Text")));
    EXPECT_EQ(Text(Display("Center Show Head/RewardTips/Text")), row);
    EXPECT_EQ(Text(Display("Center Show Head/GamePointCredit")), "$ 123.45");
    ASSERT_TRUE(Active(Display("HightLine")));
    // The second row from the top, under the hidden stand-in of the name column.
    const engine::Object* name = player().Find(Display("Heads"))->Child(2);
    // The name column is in capitals while the tip keeps the given spelling, so only this
    // comparison needs the conversion.
    std::string upper = row;
    std::ranges::transform(upper, upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(name->GetComponent<engine::Text>()->text, upper);
    // Highlight and name sit under different parents, so only their world positions can be
    // compared.
    EXPECT_NEAR(player().Find(Display("HightLine"))->WorldPosition().y, name->WorldPosition().y, 0.01);

    Display().ShowWinInfo(true, "Not A Row", 500);
    EXPECT_EQ(Text(Display("Center Show Head/RewardTips/Text")), "Not A Row");
    EXPECT_FALSE(Active(Display("HightLine")));

    Display().ShowWinInfo(false, "", 0);
    EXPECT_EQ(Text(Display("Center Show Head/GamePointCredit")), "0.00");
    EXPECT_FALSE(Active(Display("Center Show Head/RewardTips")));
}

// Sizes are chosen by the number of names and don't fall steadily: 12 names give height 24.5 and
// font 21, 11 names give 24 and 18. The table is refilled in place for each case, so rows left
// from the previous one would show up here.
TEST_F(SupersededTableTest, LongPaytablesShrinkTheNameAndPayCells) {
    const struct {
        int names;
        float height;
        int fontSize;
    } cases[] = {{11, 24, 18}, {12, 24.5F, 21}, {14, 22.5F, 18}};
    for (const auto& c : cases) {
        std::vector<std::string> names;
        for (int n = 0; n < c.names; ++n) {
            names.push_back("Row " + std::to_string(n));
        }
        Display().InitShowStringInfo(names);
        const engine::Object* heads = player().Find(Display("Heads"));
        const engine::Object* last = heads->Child(heads->ChildCount() - 1);
        EXPECT_FLOAT_EQ(last->Rect()->sizeDelta.y, c.height) << c.names;
        EXPECT_EQ(last->GetComponent<engine::Text>()->fontSize, c.fontSize) << c.names;
        EXPECT_EQ(last->GetComponent<engine::Text>()->text, "ROW 0") << "the first name comes last";
        // The lookup keeps the given spelling and the index in the given list, although the cell
        // shows capitals and is the last child.
        EXPECT_EQ(PokerRewardDisplyUI::dic_TipLineId.at("Row 0"), 0);
    }
}

// The click on Back succeeds both times, so only the presence of the table tells whether it was
// obeyed. The first one falls within the draw and must be dropped, not remembered for later.
TEST_F(SupersededTableTest, BackIsIgnoredMidDrawThenLeadsToTheLobby) {
    Press("Deal");
    player().Wait(Table().GetFilpTotalTimes(true) + 0.3);
    Press("Deal");
    EXPECT_TRUE(player().Click(Display("BackButton")).ok);
    player().Wait(0.3);
    EXPECT_NE(player().Find(table), nullptr) << "the round being drawn keeps the table";
    player().Wait(Table().GetFilpTotalTimes(false) + 1);
    EXPECT_TRUE(player().Click(Display("BackButton")).ok);
    player().Wait(1.5);
    EXPECT_EQ(player().Find(table), nullptr);
    EXPECT_NE(player().Find("Canvas/UIRoot/VideoPokerTypeSelect"), nullptr) << "the lobby page";
}

// The drum of 16 denominations snaps to a row when a drag ends.
TEST_F(SupersededTableTest, ThePickerSnapsToTheRowItCoastsTo) {
    YaZhuPanelCtrl& picker = Picker();
    ASSERT_EQ(picker.yaZhunItems.size(), 16U);
    // Rows count from 1, so a row of -1 means that nothing is selected.
    picker.ReBuildPanle(-1);
    EXPECT_EQ(picker.nowSelectIndex, 8) << "no stored row: the middle one";
    Press("YaZhuSelect");
    auto* scroll =
        player().Find(Bar("YaZhuSelectPanel/Mask/Scroll View"))->GetComponent<engine::ScrollRect>();
    engine::Object* content = scroll->content.Get();
    // The row height is the unit for all positions below: row n rests at h * (n - 1), which puts
    // row 1 at 0 and row 4 at 3h.
    const float h = picker.yaZhunItems.front()->Rect()->sizeDelta.y;
    ASSERT_GT(h, 0);
    const struct {
        float rows;     // where the content sits, in rows
        float velocity; // up is positive
        int selected;
        bool glides;
    } cases[] = {
        {2.4F, 100, 4, true},  // coasting 10 down to 2.2 rows, moving up: rounded up
        {2.4F, -100, 3, true}, // coasting up to 2.6 rows, moving down: rounded down
        {15.5F, 0, 16, false}, // past the last row
        {-0.3F, 0, 1, false},  // above the first
    };
    // FixPosition works from position and velocity together, so both are set just before it is
    // called. At 2.4 rows and moving up, the drum should come to rest at 3h, which is row 4.
    for (const auto& c : cases) {
        content->Rect()->anchoredPosition = {0, c.rows * h};
        scroll->SetVelocity({0, c.velocity});
        picker.FixPosition();
        EXPECT_EQ(picker.nowSelectIndex, c.selected) << c.rows << " rows at " << c.velocity;
        if (c.glides) {
            // The remaining speed must be gone, or coasting would pull against the glide to the
            // row.
            EXPECT_EQ(scroll->Velocity().y, 0);
            player().Wait(0.6);
            EXPECT_NEAR(content->Rect()->anchoredPosition.y, h * static_cast<float>(c.selected - 1), 0.01);
        }
        // Clears what movement is left, so that the next case starts only from its own values.
        scroll->StopMovement();
    }

    // A drag by the player: the drum settles on a row and the choice goes to the bar.
    picker.ReBuildPanle(1);
    player().Frames(2);
    EXPECT_TRUE(player().Drag(Bar("YaZhuSelectPanel/Mask/Scroll View"), {0, 3.2F * h}).ok);
    player().Wait(1.2);
    // How far the drum coasts after the drag isn't fixed, so the row is read back and checked for
    // consistency: past the first, resting on a row, and the one the bar receives.
    const int row = picker.nowSelectIndex;
    EXPECT_GT(row, 1);
    EXPECT_NEAR(content->Rect()->anchoredPosition.y, h * static_cast<float>(row - 1), 0.5F) << "on a row";
    EXPECT_TRUE(player().Click(Bar("YaZhuSelectPanel/Select")).ok);
    EXPECT_EQ(GameManager::m_BetBase, GameDefine::BetBaseInfo[static_cast<std::size_t>(row - 1)]);
    EXPECT_FALSE(Active(Bar("YaZhuSelectPanel")));
}

// Item 7 is row 8, the one in the middle. It is compared with the items two rows away on either
// side, and its scale must lie above 0.8 and not exceed 1.
TEST_F(SupersededTableTest, ThePickersItemsGrowAndBrightenTowardsItsMiddle) {
    Press("YaZhuSelect");
    Picker().ReBuildPanle(8);
    player().Frames(2);
    const auto& items = Picker().yaZhunItems;
    const auto scale = [&](std::size_t i) { return items[i]->LocalScale().x; };
    const auto alpha = [&](std::size_t i) { return items[i]->GetComponent<engine::Text>()->color.a; };
    EXPECT_GT(scale(7), scale(5));
    EXPECT_GT(scale(7), scale(9));
    EXPECT_GT(alpha(7), alpha(5));
    EXPECT_GT(alpha(7), alpha(9));
    EXPECT_LE(scale(7), 1.0F);
    EXPECT_GT(scale(7), 0.8F);
}

// Opened with an empty callback, the panel has nobody to tell. Confirming must still click and
// close, and must leave the denomination alone.
TEST_F(SupersededTableTest, AConfirmWithoutACallbackOnlyClicksAndHides) {
    Picker().ShowPanel({});
    const std::int64_t base = GameManager::m_BetBase;
    const int clicks = SoundsOf(click);
    EXPECT_TRUE(player().Click(Bar("YaZhuSelectPanel/Choice")).ok);
    EXPECT_EQ(SoundsOf(click), clicks + 1);
    EXPECT_EQ(GameManager::m_BetBase, base);
    EXPECT_FALSE(Active(Bar("YaZhuSelectPanel")));
    // Below 100 the amount reads in cents; from there on it is whole dollars with the rest cut
    // off, so 150 gives "$ 1".
    EXPECT_EQ(YaZhuPanelCtrl::AmountText(99), "99 \u00A2");
    EXPECT_EQ(YaZhuPanelCtrl::AmountText(150), "$ 1");
}

} // namespace
