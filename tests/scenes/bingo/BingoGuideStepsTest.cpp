// The video bingo line's in-round steps over a speed round's cards, on a host that notes what
// the steps report: the arrow over the four guided cells, each press reported once, a restart,
// and the closing message.
#include "SpeedBingoPlayer.h"

#include "app/guide/GuideManager.h"
#include "app/guide/ITouristGuide.h"
#include "engine/store/Prefs.h"
#include "scenes/GuideHole.h"
#include "support/LogCapture.h"
#include "tutorials/bingo/BingoGuidePanel.h"
#include "tutorials/bingo/BingoGuide_3.h"
#include "tutorials/bingo/BingoGuide_8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace bingo_scenes;

constexpr const char* guidePanel = "Canvas/UIRoot/BingoGuidePanel";

std::string Step(const std::string& part) {
    return std::string(guidePanel) + "/Common/" + part;
}

class NotingHost final : public engine::Component, public ITouristGuide {
public:
    std::vector<int> started;
    std::vector<int> ended;
    void StartGuide(int index) override { started.push_back(index); }
    void EndGuide(int index) override { ended.push_back(index); }
};

class BingoGuideSteps : public ::testing::Test {
protected:
    BingoGuideSteps() : bingo(folder.path) {
        bingo.OpenBetScreen();
        bingo.StartRound();
        engine::Prefs::SetInt("VideoBingoLineKey", 0);
        host = bingo.session().engine().GetScene().CreateObject("Host")->AddComponent<NotingHost>();
    }

    engine::SceneDriver& player() { return bingo.player(); }
    bool Shows(const std::string& path) {
        const engine::Object* found = player().Find(path);
        return found != nullptr && found->ActiveInHierarchy();
    }
    void OpenArrowStep() {
        GuideManager::instance().TryOpenGuide(GamePalyType::VideoBingo, *host, 2);
        ASSERT_NE(BingoGuide_3::specilIntance.Get(), nullptr);
        BingoGuide_3::specilIntance->ShowArrowAndButton();
        player().Frames(1);
    }
    void ExpectArrowOver(int cell) {
        engine::Object* hole = player().Find(Step("Hint_3/Content/Hight"));
        ASSERT_NE(hole, nullptr);
        const guidetest::Box got = guidetest::BoxOf(*hole);
        const guidetest::Box want = guidetest::BoxOf(*player().Find(CellPath(1, cell)));
        EXPECT_NEAR(got.min.x, want.min.x, 0.5) << cell;
        EXPECT_NEAR(got.max.y, want.max.y, 0.5) << cell;
        const auto* mask = player().Find(Step("Hint_3/Content"))->GetComponent<HightLinghtMask>();
        const auto drawn = guidetest::DrawnHole(*mask);
        ASSERT_TRUE(drawn.has_value());
        EXPECT_NEAR(drawn->min.x, want.min.x, 0.5) << cell;
        EXPECT_NEAR(drawn->max.y, want.max.y, 0.5) << cell;
    }

    engine::testing::TempFolder folder;
    SpeedBingoPlayer bingo;
    NotingHost* host = nullptr;
};

// Four presses over cells 14, 13, 11 and 10 report 3 to 6, each once, whatever presses follow
// while the step hides.
TEST_F(BingoGuideSteps, TheArrowWalksTheFourCellsReportingEachPressOnce) {
    OpenArrowStep();
    EXPECT_EQ(host->started, (std::vector<int>{2}));
    const std::string button = Step("Hint_3/Content/Arrow/Button");
    const int cells[] = {14, 13, 11, 10};
    for (int press = 0; press < 4; ++press) {
        ASSERT_TRUE(Shows(button)) << press;
        ExpectArrowOver(cells[press]);
        ExpectPasses(player().Click(button));
        BingoGuide_3::specilIntance->OnClickTouristGuideButton();
        EXPECT_EQ(host->ended.size(), static_cast<std::size_t>(press + 1));
        EXPECT_EQ(host->ended.back(), 3 + press);
        player().Wait(0.6);
        EXPECT_FALSE(Shows(Step("Hint_3"))) << "each press hides the step";
        BingoGuide_3::specilIntance->ContiuneTouristGuide();
        player().Frames(1);
    }
    EXPECT_FALSE(Shows(Step("Hint_3/Content/ShowText")));
    // A second start, as a new round's, walks from cell 14 again.
    OpenArrowStep();
    ExpectArrowOver(14);
    BingoGuide_3::specilIntance->OnClickTouristGuideButton();
    EXPECT_EQ(host->ended.back(), 3);
}

// Step 1 started again on the same panel walks its three places from the first, and its button
// answers once per start.
TEST_F(BingoGuideSteps, TheThreePlacesStartOverOnASecondStart) {
    for (int start = 0; start < 2; ++start) {
        GuideManager::instance().TryOpenGuide(GamePalyType::VideoBingo, *host, 1);
        player().Frames(1);
        EXPECT_TRUE(Shows(Step("Hint_2/Hight1"))) << start;
        EXPECT_FALSE(Shows(Step("Hint_2/Hight3"))) << start;
        EXPECT_FALSE(Shows(Step("Hint_2/Button"))) << start;
        player().Wait(start == 0 ? 1.6 : 3.1);
    }
    EXPECT_TRUE(Shows(Step("Hint_2/Hight3")));
    ASSERT_TRUE(Shows(Step("Hint_2/Button")));
    ExpectPasses(player().Click(Step("Hint_2/Button")));
    EXPECT_EQ(host->ended, (std::vector<int>{1}));
}

// The closing message types, shows Ok 0.5 s later, reports 11 once and closes the panel.
TEST_F(BingoGuideSteps, TheClosingMessageReportsOnceAndClosesThePanel) {
    GuideManager::instance().TryOpenGuide(GamePalyType::VideoBingo, *host, 11);
    ASSERT_TRUE(Shows(Step("Hint_12")));
    EXPECT_FALSE(Shows(Step("Hint_12/Ok")));
    player().Wait(2.2);
    EXPECT_FALSE(Shows(Step("Hint_12/Ok"))) << "Ok comes 0.5 s after the typing";
    player().Wait(0.2);
    ASSERT_TRUE(Shows(Step("Hint_12/Ok")));
    auto* message = player().Find(Step("Hint_12"))->GetComponent<BingoGuide_8>();
    // A second press while the panel closes reports nothing more.
    message->OnClickButton();
    message->OnClickButton();
    player().Frames(2);
    EXPECT_EQ(host->ended, (std::vector<int>{11}));
    EXPECT_EQ(player().Find(guidePanel), nullptr);
}

// A step the panel lacks opens nothing and leaves no panel behind.
TEST_F(BingoGuideSteps, AStepThePanelLacksOpensNothing) {
    engine::testing::LogCapture log;
    GuideManager::instance().TryOpenGuide(GamePalyType::VideoBingo, *host, 5);
    player().Frames(2);
    EXPECT_EQ(player().Find(guidePanel), nullptr);
    EXPECT_TRUE(host->started.empty());
    EXPECT_NE(log.Text().find("has no step VideoBingo/Hint_6"), std::string::npos) << log.Text();
}

} // namespace
