// The older screens' paytables: the single-hand header's names, pays, title and balance, and the
// multi-hand grid popup as a coin selector.
#include "scenes/legacy/LegacySession.h"

#include "app/format/TextFormat.h"
#include "engine/ui/Text.h"
#include "poker/legacy/views/MulitPukerRulerUICtrl.h"
#include "poker/legacy/views/PukerHeadRwardShowUICtrl.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

// The lambda takes an unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold.
std::string Upper(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string TextOf(const engine::Object* object) {
    const auto* text = object != nullptr ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text != nullptr ? text->text : "<none>";
}

// Each column holds the rows top down (the best hand first) under its hidden stand-in: coins
// times the pay per coin, and the five-coin pays in the last column.
void ExpectColumns(const engine::Object& gird) {
    // Both tables run from the lowest hand to the best and must have the same length, since one
    // row index reads both. The ASSERTs leave this helper alone; the calling test carries on after
    // they fail.
    const auto pays = *VideoPukerDataMannager::pukerTypeToTimes();
    const auto fiveCoins = *VideoPukerDataMannager::specilTypeToTimes();
    const std::size_t rows = pays.size();
    ASSERT_EQ(gird.ChildCount(), 6U);
    for (std::size_t i = 0; i < 5; ++i) {
        const engine::Object& column = *gird.Child(i + 1);
        ASSERT_EQ(column.ChildCount(), rows + 1);
        for (std::size_t j = 0; j < rows; ++j) {
            // Turns the table upside down: with 9 rows, the top cell j = 0 shows row 8 and the
            // bottom cell j = 8 shows row 0.
            const std::size_t row = rows - 1 - j;
            // A row paying 3 a coin shows 3, 6, 9 and 12 in the first four columns. The fifth is
            // read from its own table, as a five-coin pay need not be five times the single one.
            const std::int64_t pay = i == 4 ? fiveCoins[row] : static_cast<std::int64_t>(i + 1) * pays[row];
            EXPECT_EQ(TextOf(column.Child(j + 1)), std::to_string(pay)) << "column " << i << " row " << row;
        }
    }
}

class SingleHandHeader : public LegacySession {};

TEST_F(SingleHandHeader, ShowsTheNamesPaysTitleAndBalanceOfTheLevel) {
    const auto names = *VideoPukerDataMannager::pukersTypeTimesNames();
    const engine::Object& heads = *player().Find(Path("Header/Heads"));
    ASSERT_EQ(heads.ChildCount(), names.size() + 1);
    EXPECT_FALSE(heads.Child(0)->ActiveSelf()) << "the stand-in is hidden";
    // The header lists the names in capitals from the last entry to the first, so heading k pairs
    // with entry size - k; k = 1 is the best hand.
    for (std::size_t k = 1; k <= names.size(); ++k) {
        EXPECT_EQ(TextOf(heads.Child(k)), Upper(names[names.size() - k])) << k;
    }
    ExpectColumns(*player().Find(Path("Header/Gird")));
    const std::string title = *VideoPukerDataMannager::levelName();
    EXPECT_EQ(Text("Header/GameType/Text"), title);
    EXPECT_EQ(player().Find(Path("Header/GameType/Text"))->GetComponent<engine::Text>()->fontSize,
              PukerHeadRwardShowUICtrl::GetNameFontSize(title));
    // The expected text goes through the same formatter as the code under test, so this checks
    // which amount is shown and not how it is formatted.
    EXPECT_EQ(Text("Header/GamePoint"),
              "$ " + TextFormat::GetMonoyIntString(PlayerGlobalData::PlayerDollarCount(), 100));
    EXPECT_FALSE(player().Find(Path("Header/WinText"))->ActiveSelf());
    player().Wait(0.3);
    EXPECT_TRUE(player().Find(Path("Header/BetBack"))->ActiveSelf()) << "the coins' column is marked";

    // Title lengths at the steps of the size table: 10 letters give 25 and 11 give 23, 15 still
    // give 23 and 16 give 20, 25 give 18 and 26 give 16.
    const struct {
        std::size_t length;
        int fontSize;
    } sizes[] = {{10, 25}, {11, 23}, {15, 23}, {16, 20}, {21, 18}, {25, 18}, {26, 16}};
    for (const auto& s : sizes) {
        EXPECT_EQ(PukerHeadRwardShowUICtrl::GetNameFontSize(std::string(s.length, 'A')), s.fontSize)
            << s.length;
    }
}

class MultiHandGrid : public LegacySession {
protected:
    MultiHandGrid() : LegacySession("Scenes/Legacy/MultiHand") {}
    static std::string Multi(const std::string& relative) { return "Canvas/UIRoot/MultiHand/" + relative; }
};

// Opens the grid from the bar with three coins set, taps the fifth column and closes it again. The
// tap has to reach the shared coin count, the subscribers, the bar's figure and the marker alike.
TEST_F(MultiHandGrid, AColumnTapSetsTheCoinsMarksTheColumnAndTellsTheBar) {
    MulitPukerRulerUICtrl& grid = *MulitPukerRulerUICtrl::instance;
    EXPECT_FALSE(grid.Owner().ActiveSelf()) << "built and hidden until asked for";
    // The subscription isn't removed at the end, so the closure shares ownership of the counter
    // and stays valid even if the grid outlives this scope.
    auto changes = std::make_shared<int>(0);
    grid.onChangeBet.Subscribe(engine::Callback<>::Closure(nullptr, [changes] { ++*changes; }));
    // Set before the panel opens, so the marker has to take its place from the current count and
    // not from a tap.
    VideoPukerDataMannager::nowBreauceTimes = 3;

    EXPECT_TRUE(player().Click(Multi("Bottom/Plays")).ok);
    player().Wait(0.35);
    engine::Object& gird = *player().Find(Multi("RulerPanel/Content/Gird"));
    ExpectColumns(gird);
    const engine::Object& marker = *player().Find(Multi("RulerPanel/Content/BetBack"));
    EXPECT_TRUE(marker.ActiveInHierarchy());
    EXPECT_NEAR(marker.WorldPosition().x, gird.Child(3)->WorldPosition().x, 0.01) << "the third column";

    gird.Child(5)->SetName("FiveCoins"); // the columns are copies of one name; the tap goes by place
    EXPECT_TRUE(player().Click(Multi("RulerPanel/Content/Gird/FiveCoins")).ok);
    EXPECT_EQ(VideoPukerDataMannager::nowBreauceTimes, 5);
    EXPECT_EQ(*changes, 1);
    EXPECT_EQ(player().TextAt(Multi("Bottom/NowBet")), "5");
    EXPECT_NEAR(marker.WorldPosition().x, gird.Child(5)->WorldPosition().x, 0.01);

    EXPECT_TRUE(player().Click(Multi("RulerPanel/Content/Close")).ok);
    player().Wait(0.4);
    // Closing hides the panel without destroying it, which is why the reference taken at the start
    // can still be read.
    EXPECT_FALSE(grid.Owner().ActiveSelf());
}

} // namespace
