/*
 * Checks the round simulation from its parts to its whole: the histogram slot for a bingo count,
 * the dealt card, the diamond balance after a full run and the text of the result. The shared
 * fixture resets player data and seeds the default random generator before each test, so a failing
 * run can be repeated with the same draws.
 */
#include "bingo/video/VdioBingoSimulation.h"
#include "app/data/PlayerGlobalData.h"
#include "bingo/data/PlayerDataMannager.h"
#include "engine/random/Random.h"
#include "support/ScopedPrefsStore.h"

#include <gtest/gtest.h>

#include <numeric>
#include <set>

using namespace BingoTime;

namespace {

class Simulation : public ::testing::Test {
protected:
    Simulation() {
        PlayerGlobalData::playerNowPlayTime(10);
        PlayerDataMannager::SpecailGuideUsedOnlyFirstUsed.reset();
        PlayerDataMannager::SpecailGuideUsedGobalBanUsed.reset();
        engine::Random::Default().Seed(31337);
    }

    // Members are built before the constructor body, so this store is already in place when the
    // body touches player data.
    ScopedPrefsStore store;
};

TEST_F(Simulation, RoundsPastTheLastSlotCountInIt) {
    const struct {
        int bingos;
        int slot;
    } cases[] = {{0, 0}, {7, 7}, {19, 19}, {20, 19}, {78, 19}, {-1, 0}};
    for (const auto& test : cases) {
        EXPECT_EQ(VdioBingoSimulation::SlotFor(test.bingos), test.slot) << test.bingos;
    }
}

TEST_F(Simulation, ADealtCardHoldsFiveNumbersOfEachColumn) {
    for (int round = 0; round < 200; ++round) {
        const std::vector<int> card = VdioBingoSimulation::DealCard();
        ASSERT_EQ(card.size(), 25u);
        // A set drops duplicates, so 25 entries prove that no number repeats.
        ASSERT_EQ(std::set<int>(card.begin(), card.end()).size(), 25u);
        // The card is laid out column by column: indexes 0 to 4 hold 1 to 15, while index 7 falls
        // in column 1, which holds 16 to 30.
        for (int i = 0; i < 25; ++i) {
            const int column = i / 5;
            EXPECT_GE(card[static_cast<std::size_t>(i)], 15 * column + 1);
            EXPECT_LE(card[static_cast<std::size_t>(i)], 15 * column + 15);
        }
    }
}

// Each round costs a diamond per card and pays one per line, until the rounds or the diamonds
// run out.
TEST_F(Simulation, TheDiamondsBalanceTheRoundsLines) {
    // With 5 diamonds and 6 cards not even the first round can be paid. With no cards a round
    // costs nothing, so that row is exempt from the check on early stops.
    const struct {
        int times;
        int cards;
        int diamonds;
    } cases[] = {{60, 1, 100}, {40, 2, 100}, {30, 4, 60}, {30, 6, 6}, {5, 6, 5}, {10, 0, 10}};
    for (const auto& test : cases) {
        VdioBingoSimulation simulation(test.times, test.cards, test.diamonds);
        simulation.Run();
        const auto& histogram = simulation.Histogram();
        const int rounds = std::accumulate(histogram.begin(), histogram.end(), 0);
        EXPECT_EQ(rounds, simulation.RoundsDone());
        EXPECT_LE(rounds, test.times);
        int lines = 0;
        // Slot i counts the rounds that made i lines, so the products add up to the diamonds paid,
        // as long as no round passes 19 lines and gets merged into the last slot.
        for (std::size_t i = 0; i < histogram.size(); ++i) {
            lines += static_cast<int>(i) * histogram[i];
        }
        EXPECT_EQ(simulation.Diamonds(), test.diamonds - rounds * test.cards + lines);
        if (test.cards > 0 && rounds < test.times) {
            EXPECT_LT(simulation.Diamonds(), test.cards) << "it stops only for want of diamonds";
        }
        EXPECT_FALSE(simulation.Step());
    }
}

TEST_F(Simulation, TheResultListsEverySlot) {
    VdioBingoSimulation simulation(0, 2, 10);
    simulation.Run();
    std::string expected = "->>>the test reulst: ";
    for (int i = 0; i < 20; ++i) {
        expected += "[" + std::to_string(i) + ":0] ";
    }
    EXPECT_EQ(simulation.Result(), expected);
}

} // namespace
