// The developer's hand-entry panel and result list beside the single-hand screen, used by clicks.
#include "scenes/legacy/LegacySession.h"

#include "engine/ui/Text.h"
#include "poker/legacy/devtools/TestMoreResultUI.h"
#include "poker/legacy/devtools/VideoPukerTestUICtrl.h"
#include "support/LogCapture.h"

#include <map>

namespace {

constexpr const char* panel = "DevTools/TestPanel";

// Digits map to the key of the same number and the commands follow from Key10 to Key14. Lookups
// use at(), so a misspelt key name throws and fails the test instead of clicking nothing.
const std::map<std::string, std::string> keyOf{
    {"0", "Key0"},      {"1", "Key1"},     {"2", "Key2"},   {"3", "Key3"},     {"4", "Key4"},
    {"5", "Key5"},      {"6", "Key6"},     {"7", "Key7"},   {"8", "Key8"},     {"9", "Key9"},
    {"clear", "Key10"}, {"next", "Key11"}, {"ok", "Key12"}, {"last", "Key13"}, {"retype", "Key14"}};

class DevToolsTest : public LegacySession {
protected:
    // Runs after the base session has opened the scene. This one click unfolds the panel for each
    // test, which means that a further click on OpenTest folds it again.
    DevToolsTest() {
        EXPECT_TRUE(player().Click(std::string(panel) + "/OpenTest").ok);
        player().Frames(1);
    }
    std::string Panel(const std::string& relative) { return std::string(panel) + "/Content/" + relative; }
    void Key(const std::string& key) {
        EXPECT_TRUE(player().Click(Panel("KeyBorad/" + keyOf.at(key))).ok) << key;
    }
    // Types the digits of each code into its slot, moving on with "Next".
    void Enter(const std::vector<std::string>& codes) {
        // Slots keep their codes between calls. Without this, a list of four codes typed after a
        // list of five would still find the old fifth code in its slot.
        Key("clear");
        for (const std::string& code : codes) {
            for (const char digit : code) {
                Key(std::string(1, digit));
            }
            Key("next");
        }
    }
    std::string Slot(int i) {
        return player().TextAt(Panel("PukerList/Slot" + std::to_string(i) + "/1")).value_or("<none>");
    }
    std::string Win() { return player().TextAt(Panel("Win")).value_or("<none>"); }
    std::string Type() { return player().TextAt(Panel("WinType")).value_or("<none>"); }
    float ArrowX() { return player().Find(Panel("InputArrow"))->WorldPosition().x; }
    float SlotX(int i) {
        return player().Find(Panel("PukerList/Slot" + std::to_string(i)))->WorldPosition().x;
    }
};

TEST_F(DevToolsTest, TheToggleFoldsThePanelAndItShowsTheBet) {
    EXPECT_TRUE(player().Find(Panel("Win"))->ActiveInHierarchy());
    // Set behind the panel's back, with no click or call to announce it; one frame later the panel
    // must show it.
    VideoPukerDataMannager::nowBreauceTimes = 3;
    player().Frames(1);
    EXPECT_EQ(player().TextAt(Panel("NowTimes")), "3");
    EXPECT_EQ(player().TextAt(Panel("Bet")), std::to_string(VideoPukerDataMannager::nowBreauceBet));
    EXPECT_TRUE(player().Click(std::string(panel) + "/OpenTest").ok);
    EXPECT_FALSE(player().Find(Panel("Win"))->ActiveInHierarchy());
}

TEST_F(DevToolsTest, SlotsTakeThreeDigitsAndTheCursorWrapsAround) {
    // All four digits go to the first slot, as "next" is not pressed: 1, 3 and 4 make "134" and
    // the 5 is dropped.
    for (const char* digit : {"1", "3", "4", "5"}) {
        Key(digit);
    }
    EXPECT_EQ(Slot(0), "134") << "the fourth digit is ignored";
    // From the first slot "last" wraps to the fifth, index 4, and "next" wraps from there back to
    // index 0.
    Key("last");
    EXPECT_NEAR(ArrowX(), SlotX(4), 0.01);
    Key("next");
    EXPECT_NEAR(ArrowX(), SlotX(0), 0.01);
    Key("retype");
    EXPECT_EQ(Slot(0), "");
    EXPECT_NEAR(ArrowX(), SlotX(0), 0.01) << "clearing one slot keeps the cursor";
}

TEST_F(DevToolsTest, TheKeypadEvaluatesOnlyFiveValidDistinctCodes) {
    VideoPukerDataMannager::nowBreauceTimes = 1;
    const std::int64_t bet = VideoPukerDataMannager::nowBreauceBet;
    // The paying hand comes first on purpose of order: the refused hands after it must replace its
    // win and type with "0" and "", so a stale result would show. Each refused list differs from
    // the paying one in a single slot.
    const struct {
        std::vector<std::string> codes;
        bool pays;
        const char* why;
    } cases[] = {
        {{"101", "111", "121", "131", "11"}, true, "a royal flush of hearts"},
        {{"101", "111", "121", "131"}, false, "an empty slot"},
        {{"101", "101", "121", "131", "11"}, false, "a card twice"},
        {{"101", "111", "121", "131", "99"}, false, "no such card"},
        {{"101", "111", "121", "131", "15"}, false, "no such suit"},
    };
    for (const auto& c : cases) {
        Enter(c.codes);
        Key("ok");
        if (c.pays) {
            // The level's own rules name the row, so the test follows a changed pay table. Rows
            // count from 1 and 0 or less means no pay, hence row - 1 as the index below; the
            // assertion keeps that index from going under zero.
            const int row = Screen().Rules()->GetRewardTimes(std::vector<int>{101, 111, 121, 131, 11});
            ASSERT_GT(row, 0);
            EXPECT_EQ(Win(), std::to_string(VideoPukerDataMannager::GetRewarTimesByBetTimes(row - 1) * bet))
                << c.why;
            EXPECT_EQ(Type(),
                      (*VideoPukerDataMannager::pukersTypeTimesNames())[static_cast<std::size_t>(row - 1)]);
        } else {
            EXPECT_EQ(Win(), "0") << c.why;
            EXPECT_EQ(Type(), "") << c.why;
        }
    }
}

TEST_F(DevToolsTest, TheResultListFillsItsFieldsAndDropsExtraLines) {
    TestMoreResultUI& list = *TestMoreResultUI::instance;
    // The checks below index up to total[4], so a shorter list has to stop the test here.
    ASSERT_EQ(list.GetLength(), 5);
    list.ShowResult({"a", "b", "c", "d", "e"});
    // The first five lines leave text in each field, which makes this second call prove
    // overwriting and not just filling.
    list.ShowResult({"1", "2", "3", "4", "5"});
    EXPECT_EQ(list.total[4]->text, "5") << "as many lines as fields overwrite all";
    // Two lines for five fields: the third still held "3" from the call before and must now be
    // empty.
    list.ShowResult({"x", "y"});
    EXPECT_EQ(list.total[0]->text, "x");
    EXPECT_EQ(list.total[1]->text, "y");
    EXPECT_EQ(list.total[2]->text, "") << "fewer lines clear the rest first";
    // Capturing starts only here, so the "dropped" message must come from the calls below. Seven
    // lines meet five fields: "5" stays the last one shown and two lines are left over.
    engine::testing::LogCapture log;
    list.ShowResult({"1", "2", "3", "4", "5", "6", "7"});
    EXPECT_EQ(list.total[4]->text, "5");
    EXPECT_NE(log.Text().find("dropped"), std::string::npos);
    list.ShowLastOne("last");
    EXPECT_EQ(list.LastOne->text, "last");
}

} // namespace
