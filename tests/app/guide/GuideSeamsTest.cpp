/*
 * Checks that the guide code stays silent when no tutorial is connected. The NoTutorials fixture
 * saves the static hooks of three seams, empties them for the test and puts them back afterwards.
 * The tests then announce steps and end lines through GuideManager and the seams, and expect no
 * word to the host and no log text. Hooks and manager are shared by the whole program, so the
 * restore matters to other suites.
 */
#include "app/data/PrefsKeys.h"
#include "app/guide/GuideManager.h"
#include "app/guide/GuidePanelSeam.h"
#include "app/guide/ITouristGuide.h"
#include "app/guide/SpeedBingoGuideSeam.h"
#include "app/guide/TouristGuideSeam.h"
#include "app/screens/GamePalyType.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"
#include "support/TestEngine.h"

#include <array>
#include <gtest/gtest.h>

namespace {

// A host screen that counts the steps it is told of.
class CountingHost final : public ITouristGuide {
public:
    // Starts and ends share one counter, because the tests need to know whether the host heard
    // anything, not what.
    void StartGuide(int /*index*/) override { ++told; }
    void EndGuide(int /*index*/) override { ++told; }

    int told = 0;
};

// The games with every guide seam empty, as when the tutorials are not connected; the seams
// are put back afterwards for the suites that share the program.
class NoTutorials : public ::testing::Test {
protected:
    // The saved copies below are member initialisers and run before this body, so the hooks are
    // recorded before they are emptied.
    NoTutorials() {
        GuidePanelSeam::openGuide = {};
        GuidePanelSeam::closePanel = {};
        TouristGuideSeam::toristGuide = {};
        TouristGuideSeam::contiuneGuide = {};
        SpeedBingoGuideSeam::tryOpenGuide = {};
        SpeedBingoGuideSeam::instance = {};
    }
    // The hooks are static and outlive the fixture; left empty, they would disconnect the
    // tutorials for tests that run later.
    ~NoTutorials() override {
        GuidePanelSeam::openGuide = panels.openGuide;
        GuidePanelSeam::closePanel = panels.closePanel;
        TouristGuideSeam::toristGuide = tourist.toristGuide;
        TouristGuideSeam::contiuneGuide = tourist.contiuneGuide;
        SpeedBingoGuideSeam::tryOpenGuide = speed.tryOpenGuide;
        SpeedBingoGuideSeam::instance = speed.instance;
    }

    static constexpr std::array lines{GamePalyType::VideoPokers, GamePalyType::SpecialBingo,
                                      GamePalyType::VideoBingo};

    engine::testing::TestEngine engine;
    ScopedPrefsStore store;
    engine::testing::LogCapture log;

private:
    // Adding a hook to a seam means three changes here: save it, empty it in the constructor and
    // restore it in the destructor. The decltype keeps the copy in step with the type of the hook.
    struct {
        decltype(GuidePanelSeam::openGuide) openGuide = GuidePanelSeam::openGuide;
        decltype(GuidePanelSeam::closePanel) closePanel = GuidePanelSeam::closePanel;
    } panels;
    struct {
        decltype(TouristGuideSeam::toristGuide) toristGuide = TouristGuideSeam::toristGuide;
        decltype(TouristGuideSeam::contiuneGuide) contiuneGuide = TouristGuideSeam::contiuneGuide;
    } tourist;
    struct {
        decltype(SpeedBingoGuideSeam::tryOpenGuide) tryOpenGuide = SpeedBingoGuideSeam::tryOpenGuide;
        decltype(SpeedBingoGuideSeam::instance) instance = SpeedBingoGuideSeam::instance;
    } speed;
};

TEST_F(NoTutorials, AnnouncedStepsOpenNothingAndWarnOfNothing) {
    CountingHost host;
    for (const GamePalyType line : lines) {
        // A line that may not be guided could be turned away before its hook is reached, and the
        // loop below would then pass without testing the empty hook. So the test stops here if the
        // guide is not allowed.
        ASSERT_TRUE(GuideManager::instance().CheckCanGuide(line, 0)) << GamePalyTypeName(line);
        // Starts below zero, so a negative index is covered as well as the ordinary steps.
        for (int index = -1; index <= 11; ++index) {
            GuideManager::instance().TryOpenGuide(line, host, index);
        }
        GuidePanelSeam::ClosePanel(line);
    }
    for (const int guide : {1, 2, 3, 4, 10000}) {
        TouristGuideSeam::ToristGuide(guide, host);
    }
    TouristGuideSeam::ContiuneGuide();
    // With nothing connected the seam answers null, so callers have to be ready for a missing
    // panel.
    EXPECT_EQ(SpeedBingoGuideSeam::TryOpenGuide({}), nullptr);
    EXPECT_EQ(SpeedBingoGuideSeam::Panel(), nullptr);

    EXPECT_EQ(host.told, 0);
    EXPECT_EQ(log.Text(), "");
}

// A line the player ends is stored though no panel is there to close.
TEST_F(NoTutorials, AnEndedLineIsStoredWithoutItsPanel) {
    for (const GamePalyType line : lines) {
        // Ending a line also involves its panel, whose close hook is empty here; the stored result
        // must not depend on it.
        GuideManager::instance().SetGuideLineOver(line);
        // Reads the stored value directly, by the name of the line, and then asks the manager, so
        // both have to agree.
        EXPECT_TRUE(PrefsKeys::LineKey.Get(GamePalyTypeName(line))) << GamePalyTypeName(line);
        EXPECT_TRUE(GuideManager::instance().GetGuideLineOver(line)) << GamePalyTypeName(line);
    }
    EXPECT_EQ(log.Text(), "");
}

} // namespace
