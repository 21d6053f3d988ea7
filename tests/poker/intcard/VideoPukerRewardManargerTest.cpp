/*
 * Checks which cards of a dealt five-card hand are picked to hold, and the helpers beside that
 * choice. A code is the rank times ten plus a suit digit, so 112 is a jack and 54 a five. The
 * picker sorts the hand it is given, gathers the runs of equal rank and then the wild cards, and
 * holds all five when there is no run.
 */
#include "poker/intcard/VideoPukerRewardManarger.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const std::vector<int> noWild;
const std::vector<int> deucesWild{164, 163, 161, 162};
const std::vector<int> joker{152};

TEST(VideoPukerRewardManargerTest, HoldsRunsAndWildCardsOrAllFive) {
    struct Case {
        const char* hand;
        std::vector<int> dealt;
        const std::vector<int>& wild;
        std::vector<int> held;
    };
    // A lone joker, 152, shares its 15 with no other card, so it makes no run and all five are
    // held; beside two kings it is held with them.
    const Case cases[] = {
        {"a pair of jacks", {112, 111, 44, 83, 132}, noWild, {111, 112}},
        {"two pair", {54, 53, 92, 91, 133}, noWild, {53, 54, 91, 92}},
        {"a full house: two runs", {54, 53, 92, 91, 93}, noWild, {53, 54, 91, 92, 93}},
        {"three of a kind", {54, 53, 52, 91, 133}, noWild, {52, 53, 54}},
        {"four of a kind", {54, 53, 52, 51, 133}, noWild, {51, 52, 53, 54}},
        {"a straight: no run", {92, 103, 114, 121, 133}, noWild, {92, 103, 114, 121, 133}},
        {"a flush: no run", {21, 51, 81, 111, 131}, noWild, {21, 51, 81, 111, 131}},
        {"two wild deuces form a run, even in a made flush", {162, 161, 54, 84, 114}, deucesWild, {161, 162}},
        {"a run first, then the wild card", {161, 72, 73, 94, 131}, deucesWild, {72, 73, 161}},
        {"a joker never pairs by rank", {152, 132, 41, 83, 94}, joker, {41, 83, 94, 132, 152}},
        {"kings and the joker", {152, 132, 131, 43, 94}, joker, {131, 132, 152}},
    };
    // Taken by value because the call sorts test.dealt, which the const table would not allow.
    for (Case test : cases) {
        EXPECT_EQ(VideoPukerRewardManarger::GetPukerIndexByRewardTime(test.dealt, test.wild), test.held)
            << test.hand;
    }
}

TEST(VideoPukerRewardManargerTest, SortsTheHandInPlace) {
    std::vector<int> hand{112, 111, 44, 83, 132};
    VideoPukerRewardManarger::GetPukerIndexByRewardTime(hand, noWild);
    EXPECT_EQ(hand, (std::vector<int>{44, 83, 111, 112, 132}));
}

TEST(VideoPukerRewardManargerTest, HelpersKeepOrderAndSkipWhatIsThere) {
    EXPECT_EQ(VideoPukerRewardManarger::GetTingyongPukers(std::vector<int>{44, 161, 152}, noWild),
              std::vector<int>{});
    EXPECT_EQ(VideoPukerRewardManarger::GetTingyongPukers(std::vector<int>{44, 161, 152}, deucesWild),
              std::vector<int>{161});
    std::vector<int> target{1, 2};
    // 2 and 1 are already in the target, so just 3 and 4 are appended, in the order they come.
    VideoPukerRewardManarger::AddToTarget(target, std::vector<int>{2, 3, 1, 4});
    EXPECT_EQ(target, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(VideoPukerRewardManarger::IsEmpty({}));
    EXPECT_TRUE(VideoPukerRewardManarger::GetAllSamePukers(std::vector<int>{41, 52}).empty());
}

} // namespace
