#include "scenes/legacy/MultiStrikeSession.h"

#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "poker/legacy/views/PukerGameBottomUICtrl.h"
#include "support/LogCapture.h"

#include <array>
#include <filesystem>
#include <iostream>

namespace {

using engine::testing::LogCapture;

// A copy of the game's resources without one file. Files are hard links where the folders share a disk
// (a symbolic link would resolve to the real folder and be indexed under another path).
class ResourcesWithout {
public:
    explicit ResourcesWithout(const std::filesystem::path& left) {
        const std::filesystem::path source = ORVANTA_RESOURCE_DIR;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
            const std::filesystem::path relative = std::filesystem::relative(entry.path(), source);
            if (entry.is_directory()) {
                std::filesystem::create_directories(folder.path / relative);
            } else if (relative != left) {
                std::error_code linked;
                std::filesystem::create_hard_link(entry.path(), folder.path / relative, linked);
                if (linked) {
                    std::filesystem::copy_file(entry.path(), folder.path / relative);
                }
            }
        }
    }
    const std::filesystem::path& path() const { return folder.path; }

private:
    engine::testing::TempFolder folder;
};

class MultiStrikeInputTest : public MultiStrikeSession {};

TEST_F(MultiStrikeInputTest, AMissingScreenTemplateOpensNothingAndSaysSo) {
    const ResourcesWithout resources("Prefabs/VideoPoker/GameMain/MultiStrike.prefab");
    const LogCapture log;
    Open(resources.path());
    player().Wait(1);
    EXPECT_EQ(player().Find(screen), nullptr);
    EXPECT_EQ(VideoPukerGameMainUICtrl::instance.Get(), nullptr);
    EXPECT_NE(log.Text().find("prefabs/videopoker/gamemain/multistrike is missing"), std::string::npos)
        << log.Text();
}

TEST_F(MultiStrikeInputTest, AMissingBigWinPopupCreditsTheRoundAtOnce) {
    const ResourcesWithout resources("Prefabs/VideoPoker/CommonObj/WinTipOBj.prefab");
    Open(resources.path());
    const std::int64_t start = Balance();
    const LogCapture log;
    // Four of a kind on level 0: 20 x 25 / 4 = 125 cents, 25 times a quarter bet, then a lost level 1.
    DealForced({91, 92, 93, 94, 22}, {23, 43, 64, 81, 103});
    for (int position = 0; position < 5; ++position) {
        Tap(0, position);
    }
    DrawAndSettle(0);
    player().Wait(5.1);
    for (int position = 0; position < 5; ++position) {
        Tap(1, position);
    }
    DrawAndSettle(1);
    // The popup is asked for a second after the round's end.
    player().Wait(1.1);
    EXPECT_EQ(NowPhase(), Phase::Ready) << "no popup to wait for";
    EXPECT_EQ(Balance(), start - stake + 125);
    EXPECT_NE(log.Text().find("big-win popup has no template"), std::string::npos) << log.Text();
}

TEST_F(MultiStrikeInputTest, AMissingTipTemplateIsLoggedAndTheRoundStillEnds) {
    Open();
    MulitSpriteToolUICtrl::instance->tipTemplate = "Prefabs/VideoPoker/GameMain/NoSuchTip";
    const std::int64_t start = Balance();
    const LogCapture log;
    DealForced({23, 43, 64, 81, 103}, {});
    for (int position = 0; position < 5; ++position) {
        Tap(0, position);
    }
    DrawAndSettle(0);
    EXPECT_EQ(NowPhase(), Phase::Ready);
    EXPECT_EQ(Balance(), start - stake);
    EXPECT_EQ(MulitSpriteToolUICtrl::instance->TipCount(), 0);
    EXPECT_NE(log.Text().find("\"game over\" cannot be shown"), std::string::npos) << log.Text();
}

TEST_F(MultiStrikeInputTest, BetAmountsOutsideTheListAreClampedAndLogged) {
    {
        // The hand count of the multi-hand screen, stored out of range, is no stake of this screen's.
        auto opened = engine::PreferenceStore::Open(data.path);
        opened.store->SetInt("mulitPukerNowPlayerLineCountkey", 7);
    }
    Open();
    const struct {
        int index;
        std::int64_t bet;
        const char* text;
    } cases[] = {{99, 1000, "$ 10"}, {0, 20, "20 \xC2\xA2"}, {-3, 20, "20 \xC2\xA2"}, {3, 200, "$ 2"}};
    for (const auto& c : cases) {
        const LogCapture log;
        PukerGameBottomUICtrl::instance->IntiYaZhuText(c.index);
        EXPECT_EQ(VideoPukerDataMannager::nowBreauceBet, c.bet) << c.index;
        EXPECT_EQ(Text("Bottom/YaZhuSelect/Text"), c.text) << c.index;
        EXPECT_EQ(log.Text().find("outside") != std::string::npos, c.index < 1 || c.index > 5) << log.Text();
    }
    PukerGameBottomUICtrl::instance->IntiYaZhuText(1);
    const std::int64_t start = Balance();
    Click("Bottom/Deal");
    EXPECT_EQ(Balance(), start - stake) << "one hand's stake whatever the stored hand count";
}

// The free ride at 99 %: a chi-square of one degree of freedom over many seeded draws of the value
// the screen draws, on each level below the top; none on the top level.
TEST(MultiStrikeFreeRide, OneLossInTwentyRidesBelowTheTopLevelAndNoneOnIt) {
    MulitSpritePukerGameMianUICtrl::randomValue = nullptr;
    engine::Random::Default().Seed(20261226);
    constexpr int draws = 100000;
    constexpr double p = MulitSpritePukerGameMianUICtrl::FreeRideChance;
    constexpr double critical = 6.635;
    for (int level = 0; level <= MulitSpritePukerGameMianUICtrl::TopLevel; ++level) {
        int rides = 0;
        for (int i = 0; i < draws; ++i) {
            rides += MulitSpritePukerGameMianUICtrl::IsFreeRide(MulitSpritePukerGameMianUICtrl::RandomValue(),
                                                                level)
                         ? 1
                         : 0;
        }
        if (level == MulitSpritePukerGameMianUICtrl::TopLevel) {
            EXPECT_EQ(rides, 0);
            continue;
        }
        const double expected = draws * p;
        const double chi = (rides - expected) * (rides - expected) / expected +
                           (rides - expected) * (rides - expected) / (draws - expected);
        EXPECT_LT(chi, critical) << "level " << level << ": " << rides << " rides in " << draws;
        std::cout << "level " << level << ": " << rides << " free rides in " << draws
                  << " losses, chi-square " << chi << "\n";
    }
}

} // namespace
