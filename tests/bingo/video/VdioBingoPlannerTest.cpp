/*
 * Checks how a round's 29 calls are planned: a target number of lines is chosen, keys and their
 * row or column remainders are put on the list to reach it, the rest is filled with other numbers,
 * and a diamond may be moved to an early place. Small helpers are tested with hand-made maps and
 * lists, the whole path with dealt cards and GetBingoNumber. Results are judged by CardBingos,
 * which counts lines apart from the model. Random choices use two seeded generators, one for the
 * game and one for the counters, and frequencies are checked by chi-square.
 */
#include "bingo/video/VdioBingoPlanner.h"
#include "app/data/PlayerGlobalData.h"
#include "bingo/ChiSquare.h"
#include "bingo/card/BingoTimeGamePanelCtrl.h"
#include "bingo/data/PlayerDataMannager.h"
#include "bingo/video/BingoCountManager.h"
#include "bingo/video/CardLines.h"
#include "engine/random/Random.h"
#include "support/LogCapture.h"
#include "support/ScopedPrefsStore.h"

#include <gtest/gtest.h>

#include <iostream>
#include <numeric>
#include <set>

using namespace BingoTime;
using namespace bingo_tests;
using namespace video_tests;

namespace {

using KeyMap = VdioBingoPlanner::KeyMap;

bool Distinct(const std::vector<int>& numbers) {
    return std::set<int>(numbers.begin(), numbers.end()).size() == numbers.size();
}

bool Within1To75(const std::vector<int>& numbers) {
    return std::ranges::all_of(numbers, [](int n) { return n >= 1 && n <= 75; });
}

std::vector<int> Range(int first, int last) {
    std::vector<int> numbers(static_cast<std::size_t>(last - first + 1));
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

// A fresh store, a returning player, the seeded game generator and seeded counter draws.
class Planner : public ::testing::Test {
protected:
    // The store member exists before this body runs, so the values written here go to the test's
    // own store and not to one shared with other tests.
    Planner() : counterDraws(99) {
        // Five rounds played is past the early rounds, which plan a line per card and would bypass
        // the counters. Tests of those rounds set a lower count themselves.
        PlayerGlobalData::playerNowPlayTime(5);
        PlayerDataMannager::SpecailGuideUsedOnlyFirstUsed.reset();
        PlayerDataMannager::SpecailGuideUsedGobalBanUsed.reset();
        engine::Random::Default().Seed(20240611);
        // The lambda keeps a pointer to this fixture, so the destructor has to take it out again;
        // otherwise later draws would use a destroyed generator.
        BingoCountManager::SetDraw([this](int bound) { return counterDraws.Range(0, bound); });
    }
    ~Planner() override { BingoCountManager::SetDraw({}); }

    static std::vector<std::vector<int>> Deal(int cards) {
        std::vector<std::vector<int>> panels;
        for (int i = 0; i < cards; ++i) {
            panels.push_back(BingoTimeGamePanelCtrl::DealNumbers());
        }
        return panels;
    }

    // Adds up the lines over all cards. One call list serves them all, and a number on several
    // cards counts on each.
    static int CardsBingos(const std::vector<std::vector<int>>& panels, const std::vector<int>& calls) {
        int bingos = 0;
        for (const auto& card : panels) {
            bingos += CardBingos(card, calls);
        }
        return bingos;
    }

    ScopedPrefsStore store;
    engine::Random counterDraws;
};

TEST_F(Planner, KeyCountsAreInSinglePrecisionWithTiesToEven) {
    // The count does not simply rise with the target: with 6 keys, targets 4, 6 and 8 pick 3, 1
    // and 1, while with 36 keys they pick 4, 5 and 7. A target of 0 or less, or an empty key list,
    // picks none.
    const struct {
        int target;
        int keys;
        int picked;
    } cases[] = {
        {1, 6, 1},
        {1, 12, 1},
        {1, 24, 1},
        {1, 36, 1},
        {2, 6, 2},
        {2, 12, 2},
        {2, 24, 2},
        {2, 36, 2},
        {3, 6, 2},
        {3, 12, 3},
        {3, 24, 3},
        {3, 36, 3},
        {4, 6, 3},
        {4, 12, 3},
        {4, 24, 4},
        {4, 36, 4},
        {6, 6, 1},
        {6, 12, 3},
        {6, 24, 5},
        {6, 36, 5},
        {8, 6, 1},
        {8, 12, 4},
        {8, 24, 6},
        {8, 36, 7},
        // 1.5 and 2.5 keys a line round to the even 2; 0.5 to 0.
        {3, 2, 2},
        {5, 2, 2},
        {1, 2, 1},
        {0, 6, 0},
        {4, 0, 0},
        {-2, 6, 0},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(VdioBingoPlanner::KeyCountFor(test.target, test.keys), test.picked)
            << "target " << test.target << ", keys " << test.keys;
    }
}

TEST_F(Planner, AListIsAcceptedWhenItMeetsTheTarget) {
    const struct {
        int bingos;
        int target;
        // Target 0 is strict, so one line too many fails it; a positive target is a minimum, so 5
        // lines pass for 3.
        bool accepted;
    } cases[] = {{0, 0, true}, {1, 0, false}, {3, 3, true}, {5, 3, true}, {2, 3, false}, {0, 1, false}};
    for (const auto& test : cases) {
        EXPECT_EQ(VdioBingoPlanner::IsAccepted(test.bingos, test.target), test.accepted)
            << test.bingos << " of " << test.target;
    }
}

TEST_F(Planner, TheFirstPaidRoundsPlanOneLinePerCardAndLeaveTheCounters) {
    // With 0 or 1 rounds played the target is the card count itself and no cards are added to the
    // counters, so the total is still 0 below. From 2 rounds on the counters decide, and the 4
    // cards are counted.
    for (int rounds : {0, 1}) {
        PlayerGlobalData::playerNowPlayTime(rounds);
        EXPECT_EQ(VdioBingoPlanner::GetBingoCount_Mode2(4), 4);
    }
    EXPECT_EQ(BingoCountManager::playTotalCardCount(), 0);
    PlayerGlobalData::playerNowPlayTime(2);
    engine::testing::LogCapture log;
    const int target = VdioBingoPlanner::GetBingoCount_Mode2(4);
    EXPECT_EQ(BingoCountManager::playTotalCardCount(), 4);
    // Matches the log line character for character, its full-width colon and its spelling
    // included, so changing the message breaks this test.
    EXPECT_NE(log.Text().find("->>>>bingo count ：" + std::to_string(target) + " Total Play :4 Rewaed Set: "),
              std::string::npos)
        << log.Text();
}

TEST_F(Planner, ARemainderIsEitherOfTheKeysTwoEquallyOften) {
    const KeyMap map{{7, {{1, 2, 3, 4}, {5, 6, 8, 9}}}};
    // 8 is in a remainder but is not a key itself; the lookup goes by key only and comes back
    // empty.
    EXPECT_FALSE(VdioBingoPlanner::GetDontKeyBykey(map, 8).has_value());
    std::vector<double> chosen(2, 0);
    constexpr int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const auto remainder = VdioBingoPlanner::GetDontKeyBykey(map, 7);
        ASSERT_TRUE(remainder.has_value());
        // The two remainders share no number, so the first one is enough to tell which was picked.
        ++chosen[remainder->front() == 1 ? 0 : 1];
    }
    EXPECT_LT(ChiSquare(chosen, Uniform(2, draws)), ChiSquare99(1));
}

TEST_F(Planner, TheNumberKeyMapHoldsEachKeysRowAndColumnNumbers) {
    BingoShape shape(5, 5);
    shape.InitShapeNumber(Card1To25());
    shape.CreateKeyAndNoKeyNumber();
    const KeyMap map = VdioBingoPlanner::KeyBallMapToNumberKeyMap(shape);
    // The keys are drawn at random, but the corners with numbers 5 and 1 are keys in every draw,
    // so those two entries can be checked exactly.
    ASSERT_EQ(map.size(), 6u);
    // The top-left corner (number 5): row 4 without it, then column 0 without it.
    EXPECT_EQ(map.at(5), (std::vector<std::vector<int>>{{10, 15, 20, 25}, {1, 2, 3, 4}}));
    EXPECT_EQ(map.at(1), (std::vector<std::vector<int>>{{6, 11, 16, 21}, {2, 3, 4, 5}}));
}

TEST_F(Planner, ARemainderIsAppendedUpToTheLimitWithoutRepeats) {
    // Both remainders of a key are made equal so that the random pick between them cannot change
    // the result.
    std::vector<KeyMap> maps{{{7, {{1, 2, 3, 4}, {1, 2, 3, 4}}}}, {{9, {{5, 6}, {5, 6}}}}};
    std::vector<int> temp{2, 40};
    // The limit is the length of the whole list, not the number of additions. Starting from 2, 40:
    // 1 is added, 2 is skipped as a repeat, 3 is added, and at four entries 4 no longer fits.
    VdioBingoPlanner::AddNokeyToTargetNumbers(temp, maps, 7, 4);
    EXPECT_EQ(temp, (std::vector<int>{2, 40, 1, 3}));
    VdioBingoPlanner::AddNokeyToTargetNumbers(temp, maps, 8, 29);
    EXPECT_EQ(temp.size(), 4u) << "a key on no card adds nothing";
}

TEST_F(Planner, ATargetOfNothingCallsNoKey) {
    for (int cards : {1, 2, 4, 6}) {
        for (int round = 0; round < 30; ++round) {
            const auto panels = Deal(cards);
            const std::vector<int> calls =
                VdioBingoPlanner::GetBingoNumber(VdioBingoPlanInput{panels, 1, {}}, 0);
            ASSERT_EQ(calls.size(), 29u);
            EXPECT_EQ(CardsBingos(panels, calls), 0) << cards << " cards";
        }
    }
}

TEST_F(Planner, AKeyAlreadyInTheListIsSkipped) {
    // Key 1's remainders hold key 2 and key 2's hold key 1, as keys sharing a row do.
    for (int round = 0; round < 50; ++round) {
        std::vector<int> keys{1, 2};
        std::vector<int> noKeys = Range(40, 70);
        std::vector<KeyMap> maps{{{1, {{2, 3, 4, 5}, {2, 3, 4, 5}}}, {2, {{1, 6, 7, 8}, {1, 6, 7, 8}}}}};
        // The arguments 29 and 3 are the list length and the target. Whichever key goes first can
        // bring in the other through its remainder, so the second must be looked up in the list
        // before it is added.
        const std::vector<int> calls =
            VdioBingoPlanner::GetNumberByKeyAndNokeyNumber(keys, noKeys, 29, 3, maps);
        EXPECT_EQ(calls.size(), 29u);
        EXPECT_TRUE(Distinct(calls));
        EXPECT_EQ(std::ranges::count(calls, 1), 1);
        EXPECT_EQ(std::ranges::count(calls, 2), 1);
    }
}

TEST_F(Planner, ABigTargetStillPlansTwentyNineDistinctNumbers) {
    // A target of 40 exceeds even the 36 keys of six cards. Only length and distinctness are
    // checked, as such a target need not be met.
    for (int target : {12, 20, 40}) {
        for (int round = 0; round < 20; ++round) {
            const std::vector<int> calls =
                VdioBingoPlanner::GetBingoNumber(VdioBingoPlanInput{Deal(6), 1, {}}, target);
            ASSERT_EQ(calls.size(), 29u) << "target " << target;
            EXPECT_TRUE(Distinct(calls)) << "target " << target;
        }
    }
}

TEST_F(Planner, AShortListIsFilledFromNumbersItLacks) {
    for (int round = 0; round < 50; ++round) {
        // So many keys that the random part brings few numbers, and few no-keys.
        std::vector<int> keys = Range(1, 60);
        std::vector<int> noKeys = Range(61, 70);
        std::vector<KeyMap> maps;
        const std::vector<int> calls =
            VdioBingoPlanner::GetNumberByKeyAndNokeyNumber(keys, noKeys, 29, 0, maps);
        ASSERT_EQ(calls.size(), 29u);
        EXPECT_TRUE(Distinct(calls));
        EXPECT_TRUE(Within1To75(calls));
        // 61 to 70 are the no-keys and 71 to 75 are on neither list. These 15 must all be called
        // before the fill falls back on keys, which then supply the other 14.
        for (int n = 61; n <= 75; ++n) {
            EXPECT_EQ(std::ranges::count(calls, n), 1) << n << ": numbers that are no key come first";
        }
    }
}

TEST_F(Planner, ThePoolDiamondIsCalledEarlyOnlyWhileThePoolIsEmpty) {
    const struct {
        int poolDiamonds;
        std::optional<int> cell;
        int diamond;
    } cases[] = {{0, 42, 42}, {1, 42, -1}, {0, std::nullopt, -1}, {3, std::nullopt, -1}};
    // Both conditions are needed, an empty pool and a cell that holds the diamond; -1 stands for
    // no diamond and tells CreateDiamonNumber to leave the list alone.
    for (const auto& test : cases) {
        EXPECT_EQ(VdioBingoPlanner::GetdiamonNumber(VdioBingoPlanInput{{}, test.poolDiamonds, test.cell}),
                  test.diamond);
    }
}

TEST_F(Planner, TheDiamondTakesAPlaceAmongTheFirstCalls) {
    const std::vector<int> list = Range(1, 29);
    const struct {
        std::vector<int> numbers;
        int diamond;
        std::size_t within;
    } cases[] = {{list, 20, 15}, {list, 60, 15}, {Range(1, 5), 60, 5}, {{}, 60, 1}};
    // 20 is already listed at index 19 and has to move forward without appearing twice; 60 is new
    // and takes another number's place, so the length holds. With five calls the place is among
    // those five, and an empty list grows to one.
    for (const auto& test : cases) {
        for (int round = 0; round < 40; ++round) {
            std::vector<int> numbers = test.numbers;
            ASSERT_EQ(VdioBingoPlanner::CreateDiamonNumber(numbers, test.diamond), test.diamond);
            const auto at =
                static_cast<std::size_t>(std::ranges::find(numbers, test.diamond) - numbers.begin());
            EXPECT_LT(at, test.within);
            EXPECT_EQ(numbers.size(), std::max<std::size_t>(test.numbers.size(), 1));
            EXPECT_TRUE(Distinct(numbers));
        }
    }
    std::vector<int> numbers = list;
    EXPECT_EQ(VdioBingoPlanner::CreateDiamonNumber(numbers, -1), -1);
    EXPECT_EQ(numbers, list);
}

// The diamond's place is each of the first fifteen calls equally often.
TEST_F(Planner, TheDiamondsPlaceIsUniform) {
    std::vector<double> places(15, 0);
    constexpr int rounds = 3000;
    for (int round = 0; round < rounds; ++round) {
        const auto panels = Deal(2);
        // Taken from a dealt card, so it may or may not be on the planned list; both ways must end
        // in an even spread. 3000 rounds over 15 places expect 200 each.
        const int diamond = panels[1][7];
        const std::vector<int> calls =
            VdioBingoPlanner::GetBingoNumber(VdioBingoPlanInput{panels, 0, diamond}, 1);
        const auto at = static_cast<std::size_t>(std::ranges::find(calls, diamond) - calls.begin());
        ASSERT_LT(at, 15u);
        ++places[at];
    }
    EXPECT_LT(ChiSquare(places, Uniform(15, rounds)), ChiSquare99(14));
}

// Many planned rounds at each card count: 29 distinct numbers, the cards complete exactly the
// lines the models counted, a target of nothing is always met, and the met shares are reported
// (rounds where the diamond moved apart).
TEST_F(Planner, PlannedRoundsMeetTheirTargets) {
    engine::testing::LogCapture quiet;
    for (int cards : {1, 2, 4, 6}) {
        struct Share {
            int rounds = 0;
            int met = 0;
            int exact = 0;
            // Rounds with a target above 0 are counted apart, because targets of nothing are met
            // so easily that they would hide how well lines are planned.
            int targeted = 0;
            int metTargeted = 0;
            // A group can be empty, and the check keeps it from dividing by zero.
            double Percent(int part, int whole) const { return whole == 0 ? 0.0 : part * 100.0 / whole; }
        };
        Share plain;
        Share diamond;
        for (int round = 0; round < 900; ++round) {
            const auto panels = Deal(cards);
            // One round in three has an empty pool and so a moved diamond: 300 of the 900, against
            // 600 plain ones.
            const bool withDiamond = round % 3 == 0;
            VdioBingoPlanInput input{panels, withDiamond ? 0 : 1, panels.back()[3]};
            const int target = VdioBingoPlanner::GetBingoCount_Mode2(cards);
            const std::vector<int> calls = VdioBingoPlanner::GetBingoNumber(input, target);
            ASSERT_EQ(calls.size(), 29u);
            ASSERT_TRUE(Distinct(calls));
            ASSERT_TRUE(Within1To75(calls));
            // New, unmarked models of the same cards, so the planner's count and the independent
            // one start from the same position.
            std::vector<BingoShape> shapes;
            for (const auto& card : panels) {
                shapes.emplace_back(5, 5);
                shapes.back().InitShapeNumber(card);
            }
            const int bingos = CardsBingos(panels, calls);
            ASSERT_EQ(VdioBingoPlanner::CountBingos(shapes, calls), bingos);
            const bool accepted = VdioBingoPlanner::IsAccepted(bingos, target);
            // Diamond rounds are left out: the move can put a key on a list planned without keys,
            // and that key may complete a line.
            if (target == 0 && !withDiamond) {
                EXPECT_TRUE(accepted);
            }
            if (withDiamond) {
                EXPECT_LT(std::ranges::find(calls, input.diamondCellNumber.value()) - calls.begin(), 15);
            }
            Share& share = withDiamond ? diamond : plain;
            ++share.rounds;
            share.met += accepted ? 1 : 0;
            share.exact += bingos == target ? 1 : 0;
            if (target > 0) {
                ++share.targeted;
                share.metTargeted += accepted ? 1 : 0;
            }
        }
        for (const auto& [name, share] : {std::pair{"plain", plain}, std::pair{"diamond moved", diamond}}) {
            std::cout << "[ figures  ] " << cards << " cards, " << name << ": met "
                      << share.Percent(share.met, share.rounds) << " % of " << share.rounds << " rounds, met "
                      << share.Percent(share.metTargeted, share.targeted) << " % of the " << share.targeted
                      << " with a target, exactly " << share.Percent(share.exact, share.rounds) << " %\n";
        }
        // Stores the share as a test property too, so it appears in the XML or JSON report and not
        // just on the console.
        RecordProperty("met_share_" + std::to_string(cards),
                       std::to_string(plain.Percent(plain.met, plain.rounds)));
        // The plan is random and can fall short, so this is a floor and not a promise: more than
        // 480 of the 600 plain rounds.
        EXPECT_GT(plain.met, plain.rounds * 8 / 10) << cards << " cards";
    }
}

// The first paid round plans one line per card; its list meets the target unless every check
// failed.
TEST_F(Planner, TheFirstPaidRoundMostlyGivesALinePerCard) {
    PlayerGlobalData::playerNowPlayTime(1);
    int met = 0;
    constexpr int rounds = 200;
    for (int round = 0; round < rounds; ++round) {
        const auto panels = Deal(4);
        const int target = VdioBingoPlanner::GetBingoCount_Mode2(4);
        ASSERT_EQ(target, 4);
        // The comparison adds 1 for a round with four lines or more in total; they need not be
        // spread one to a card.
        met += CardsBingos(panels,
                           VdioBingoPlanner::GetBingoNumber(VdioBingoPlanInput{panels, 1, {}}, target)) >= 4;
    }
    std::cout << "[ figures  ] first paid round, 4 cards: 4 lines or more in " << met * 100.0 / rounds
              << " % of rounds\n";
    EXPECT_GT(met, rounds * 8 / 10);
}

// On one card the target is a winner's lines or nothing, by the counters' chances: over a long
// run a quarter of the rounds win, and a winner's lines follow the table.
TEST_F(Planner, OneCardTargetsFollowTheWinningTable) {
    engine::testing::LogCapture quiet;
    constexpr int rounds = 40000;
    std::vector<double> targets(5, 0);
    for (int round = 0; round < rounds; ++round) {
        // The target itself is the index, so it has to stay within 0 to 4, the five entries of the
        // table.
        ++targets[static_cast<std::size_t>(VdioBingoPlanner::GetBingoCount_Mode2(1))];
    }
    const std::vector<double> lineChances{0.26, 0.54, 0.15, 0.03, 0.02};
    std::vector<double> expected;
    for (std::size_t lines = 0; lines < lineChances.size(); ++lines) {
        // A winner can still draw 0 lines, so 0 collects both groups: 0.25 * 0.26 + 0.75 = 0.815,
        // or 32600 of the 40000 rounds. One line expects 0.25 * 0.54 = 0.135, or 5400.
        expected.push_back(rounds * (0.25 * lineChances[lines] + (lines == 0 ? 0.75 : 0.0)));
    }
    EXPECT_LT(ChiSquare(targets, expected), ChiSquare99(4));
}

TEST_F(Planner, TheDevelopersEstimateStaysWithinItsBounds) {
    // Three rounds played still counts as early here, while GetBingoCount_Mode2 already leaves the
    // fixed plan at two.
    PlayerGlobalData::playerNowPlayTime(3);
    EXPECT_EQ(VdioBingoPlanner::GetBingoCount(6), 6) << "early rounds plan a line per card";
    PlayerGlobalData::playerNowPlayTime(4);
    EXPECT_EQ(VdioBingoPlanner::GetBingoCount(0), 0);
    // Six cards read the last reward share instead of reading past the table.
    for (int cards : {1, 2, 4, 6}) {
        std::set<int> seen;
        for (int round = 0; round < 3000; ++round) {
            const int count = VdioBingoPlanner::GetBingoCount(cards);
            ASSERT_GE(count, 0);
            // The estimate may exceed the card count by up to 4. The check below asks for at least
            // one more distinct value than there are cards, so a constant answer would fail.
            ASSERT_LE(count, cards + 4);
            seen.insert(count);
        }
        EXPECT_GE(seen.size(), static_cast<std::size_t>(cards) + 1) << cards << " cards";
    }
}

TEST_F(Planner, ExchangedNumbersAreReplacedByFreeOnes) {
    const struct {
        const char* name;
        std::vector<int> src;
        std::vector<int> except;
        int min;
        int max;
        std::vector<int> kept;
    } cases[] = {
        {"a range narrower than the list changes nothing", {1, 2, 3}, {2}, 1, 3, {1, 2, 3}},
        {"numbers not in the list change nothing", {1, 2, 3}, {7, 8}, 1, 10, {1, 2, 3}},
        {"each excepted number is replaced", {1, 2, 3, 4}, {2, 4}, 1, 6, {1, 3}},
        {"a range as wide as the list", {1, 2, 3}, {1}, 1, 4, {2, 3}},
    };
    for (const auto& test : cases) {
        for (int round = 0; round < 20; ++round) {
            std::vector<int> src = test.src;
            VdioBingoPlanner::RandomSetNumber(src, test.except, test.min, test.max);
            ASSERT_EQ(src.size(), test.src.size()) << test.name;
            // Kept numbers move to the front in their old order and the replacements follow, so
            // the kept list is compared as a prefix.
            EXPECT_TRUE(std::equal(test.kept.begin(), test.kept.end(), src.begin())) << test.name;
            EXPECT_TRUE(Distinct(src)) << test.name;
            // A range with fewer values than the list has entries makes no change, so the old
            // numbers need not lie within it.
            if (test.max - test.min >= static_cast<int>(test.src.size())) {
                for (std::size_t i = test.kept.size(); i < src.size(); ++i) {
                    EXPECT_GE(src[i], test.min) << test.name;
                    EXPECT_LT(src[i], test.max) << test.name;
                }
            }
        }
    }
}

TEST_F(Planner, JoinedNumbersReplaceTheLastOthersAndKeepTheLength) {
    const struct {
        const char* name;
        std::vector<int> src;
        std::vector<int> join;
        std::vector<int> joined;
    } cases[] = {
        {"nothing to join", {1, 2, 3}, {}, {1, 2, 3}},
        {"numbers already there", {1, 2, 3}, {3, 1}, {1, 2, 3}},
        {"one new number replaces the last", {1, 2, 3, 4}, {9}, {1, 2, 3, 9}},
        {"the scan passes numbers to keep", {1, 2, 3, 4}, {4, 8, 9}, {1, 4, 8, 9}},
        {"more to join than the list holds", {1, 2}, {7, 8, 9}, {7, 8}},
        {"an empty list stays empty", {}, {5}, {}},
    };
    for (const auto& test : cases) {
        std::vector<int> src = test.src;
        VdioBingoPlanner::JionNumber(src, test.join);
        EXPECT_EQ(src, test.joined) << test.name;
    }
}

} // namespace
