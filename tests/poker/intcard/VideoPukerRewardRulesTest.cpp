/*
 * Scores written-out hands with the reward rules and compares the paytable row each rule gives,
 * then checks how a rule is found by name and how the configured level steers the result. A hand
 * is text such as "Jh Js 3d 5c 8h", where W with a suit letter is a wild deuce and Jk the joker,
 * and LegacyHand::Codes turns it into card codes. Tests that score a hand first configure a level,
 * which fixes the wild cards, the qualifying ranks and the rule name, and then build the rules
 * object.
 */
#include "poker/intcard/LegacyRulesFixture.h"
#include "poker/intcard/VideoPukerRewardManarger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Rule = VideoPukerRewardManarger::Rule;
using M = VideoPukerRewardManarger;

// The row is the rule's raw return value: rows count from 1 and 0 means no win, except in type 20,
// which counts from 0 and gives -1 for no win.
struct RuleCase {
    const char* hand;
    int row;
};

// One rule with the hands that probe it. The level supplies the deck's wild cards and qualifying
// ranks; the rule itself is reached through the member pointer, so the rule name configured for
// that level plays no part.
struct RuleRows {
    const char* rule;
    Rule member;
    int level;
    std::vector<RuleCase> cases;
};

// Every row of every rule, on the deck each rule is written for.
std::vector<RuleRows> AllRules() {
    // This is a free function, so unlike the tests it does not inherit these names from the
    // fixture.
    constexpr int natural = LegacyRulesFixture::Natural;
    constexpr int deuces = LegacyRulesFixture::Deuces;
    constexpr int joker = LegacyRulesFixture::Joker;
    constexpr int deucesAndJoker = LegacyRulesFixture::DeucesAndJoker;
    // A hand can fit several rows: in type 2, Wh Ws Wd Wc Th could pass for a wild royal, row 8,
    // but counts as four deuces, row 9. The fifth card matters in some rules: in type 5 four kings
    // are row 8 with a 5 and row 9 with an ace. In type 18 four kings stay in row 7 while four
    // sevens get row 9. Type 20 gives one less than type 3 for the same hands, so a pair of kings
    // is 0 there and a hand without a win -1.
    return {
        {"type 1",
         &M::GetTimeBuyPlayType1,
         natural,
         {{"2h 5s 8d Jc Kh", 0},
          {"Jh Js 3d 5c 8h", 1},
          {"Th Ts 3d 5c 8h", 0},
          {"2h 2s 5d 5c 9h", 2},
          {"7h 7s 7d 2c 9h", 3},
          {"3h 4s 5d 6c 7h", 4},
          {"Ah 2s 3d 4c 5h", 4},
          {"2h 5h 8h Jh Kh", 5},
          {"9h 9s 9d 4c 4h", 6},
          {"9h 9s 9d 9c 4h", 7},
          {"5h 6h 7h 8h 9h", 8},
          {"Th Jh Qh Kh Ah", 9}}},
        {"type 2",
         static_cast<Rule>(&M::GetTimeBuyPlayType2),
         deuces,
         {{"3h 3s 7d 9c Kh", 0},
          {"3h Ws 5d 8c Jh", 0},
          {"3h 3s 5d 5c 9h", 0},
          {"7h 7s 7d 9c Kh", 1},
          {"3h Ws 3d 9c Kh", 1},
          {"3h 4s Wd 6c 7h", 2},
          {"3h 5h 8h Jh Kh", 3},
          {"9h 9s Wd 4c 4h", 4},
          {"9h 9s Wd Wc 4h", 5},
          {"5h Wh 7h 8h 9h", 6},
          {"9h 9s 9d Wc Wh", 7},
          {"Th Jh Wd Kh Ah", 8},
          {"Wh Ws Wd Wc 5h", 9},
          {"Wh Ws Wd Wc Th", 9},
          {"Th Jh Qh Kh Ah", 10}}},
        {"type 3",
         &M::GetTimeBuyPlayType3,
         joker,
         {{"2h 5s 8d Jc Kh", 0},
          {"Qh Qs 5d 8c 9h", 0},
          {"Qh Jk 5d 8c 9h", 0},
          {"Kh Ks 5d 8c 9h", 1},
          {"Kh Jk 5d 8c 9h", 1},
          {"3h 3s 5d 5c 9h", 2},
          {"7h 7s Jk 9c Kh", 3},
          {"3h 4s Jk 6c 7h", 4},
          {"3h 5h 8h Jk Kh", 5},
          {"9h 9s Jk 4c 4h", 6},
          {"9h 9s 9d Jk 4h", 7},
          {"5h 6h Jk 8h 9h", 8},
          {"Th Jh Jk Kh Ah", 9},
          {"9h 9s 9d 9c Jk", 10},
          {"Th Jh Qh Kh Ah", 11}}},
        {"type 4",
         static_cast<Rule>(&M::GetTimeBuyPlayType4),
         natural,
         {{"Jh Js 3d 5c 8h", 1},
          {"9h 9s 9d 4c 4h", 6},
          {"7h 7s 7d 7c 2h", 7},
          {"3h 3s 3d 3c Kh", 8},
          {"Ah As Ad Ac Kh", 9},
          {"5h 6h 7h 8h 9h", 10},
          {"Th Jh Qh Kh Ah", 11}}},
        {"type 5",
         &M::GetTimeBuyPlayType5,
         natural,
         {{"Jh Js 3d 5c 8h", 1},
          {"5h 5s 5d 5c Kh", 7},
          {"Th Ts Td Tc Kh", 7},
          {"Kh Ks Kd Kc 5h", 8},
          {"Kh Ks Kd Kc Ah", 9},
          {"Ah As Ad Ac 9h", 10},
          {"Ah As Ad Ac Qh", 11},
          {"5h 6h 7h 8h 9h", 12},
          {"Th Jh Qh Kh Ah", 13}}},
        {"type 6",
         &M::GetTimeBuyPlayType6,
         natural,
         {{"Th Ts 3d 5c 8h", 1},
          {"8h 8s 8d 8c Kh", 7},
          {"8h 8s 8d 8c Ah", 8},
          {"3h 3s 3d 3c Kh", 9},
          {"Ah As Ad Ac 9h", 10},
          {"3h 3s 3d 3c Ah", 11},
          {"Ah As Ad Ac 3h", 12},
          {"5h 6h 7h 8h 9h", 13},
          {"Th Jh Qh Kh Ah", 14}}},
        {"type 7",
         &M::GetTimeBuyPlayType7,
         deucesAndJoker,
         {{"3h 3s 7d 9c Kh", 0},
          {"7h 7s 7d 9c Kh", 1},
          {"3h 4s Jk 6c 7h", 2},
          {"3h 5h 8h Jh Kh", 3},
          {"9h 9s Wd 4c 4h", 4},
          {"9h 9s Wd Jk 4h", 5},
          {"5h Jk 7h 8h 9h", 6},
          {"Wh Ws Wd Jk 9h", 7},
          {"Wh Ws Wd Jk Th", 8},
          {"Wh Ws Wd Wc 5h", 9},
          {"Th Jh Qh Kh Ah", 10},
          {"Wh Ws Wd Wc Jk", 11}}},
        {"type 8",
         &M::GetTimeBuyPlayType8,
         natural,
         {{"Jh Js 3d 5c 8h", 1},
          {"2h 2s 2d 2c Kh", 7},
          {"Th Ts Td Tc Kh", 7},
          {"Jh Js Jd Jc 5h", 8},
          {"Ah As Ad Ac Kh", 9},
          {"5h 6h 7h 8h 9h", 10},
          {"Th Jh Qh Kh Ah", 11}}},
        {"type 9",
         &M::GetTimeBuyPlayType9,
         natural,
         {{"5h 5s 5d 5c Kh", 7},
          {"2h 2s 2d 2c Kh", 8},
          {"Ah As Ad Ac Kh", 9},
          {"5h 6h 7h 8h 9h", 10},
          {"Th Jh Qh Kh Ah", 11}}},
        {"type 10",
         &M::GetTimeBuyPlayType10,
         natural,
         {{"Jh Js 3d 5c 8h", 1},
          {"9h 9s 9d 4c 4h", 6},
          {"9h 9s 9d 9c 4h", 7},
          {"Ah 2h 3h 4h 5h", 8},
          {"2h 3h 4h 5h 6h", 9},
          {"Th Jh Qh Kh Ah", 10}}},
        {"type 11",
         &M::GetTimeBuyPlayType11,
         deuces,
         {{"3h 3s 7d 9c Kh", 0},
          {"7h 7s 7d 9c Kh", 1},
          {"5h Wh 7h 8h 9h", 6},
          {"9h 9s 9d Wc Wh", 7},
          {"4h 4s 4d Wc Wh", 8},
          {"Ah As Ad Wc Wh", 9},
          {"Th Jh Wd Kh Ah", 10},
          {"Wh Ws Wd Wc 5h", 11},
          {"Wh Ws Wd Wc Ah", 12},
          {"Th Jh Qh Kh Ah", 13}}},
        {"type 12",
         &M::GetTimeBuyPlayType12,
         deuces,
         {{"7h 7s 7d 9c Kh", 1},
          {"9h 9s 9d Wc Wh", 7},
          {"Th Jh Wd Kh Ah", 8},
          {"9h 9s 9d 9c Wh", 9},
          {"Wh Ws Wd Wc 5h", 10},
          {"Wh Ws Wd Wc Ah", 11},
          {"Th Jh Qh Kh Ah", 12}}},
        {"type 13",
         &M::GetTimeBuyPlayType13,
         natural,
         {{"Jh Js 3d 5c 8h", 1},
          {"5h 5s 5d 5c Kh", 7},
          {"Th Ts Td Tc Kh", 7},
          {"3h 3s 3d 3c Kh", 8},
          {"Jh Js Jd Jc 5h", 9},
          {"Ah As Ad Ac Kh", 10},
          {"5h 6h 7h 8h 9h", 11},
          {"Th Jh Qh Kh Ah", 12}}},
        {"type 14",
         &M::GetTimeBuyPlayType14,
         natural,
         {{"Jh Js 3d 5c 8h", 1},
          {"5h 5s 5d 5c Kh", 7},
          {"Kh Ks Kd Kc 5h", 7},
          {"3h 3s 3d 3c Kh", 8},
          {"Ah As Ad Ac 9h", 9},
          {"Kh Ks Kd Kc Qh", 10},
          {"3h 3s 3d 3c Ah", 11},
          {"Ah As Ad Ac Jh", 12},
          {"Ah As Ad Ac 3h", 13},
          {"5h 6h 7h 8h 9h", 14},
          {"Th Jh Qh Kh Ah", 15}}},
        {"type 15",
         &M::GetTimeBuyPlayType15,
         natural,
         {{"2h 2s 2d 2c Kh", 7}, {"Kh Ks Kd Kc 5h", 8}, {"Ah As Ad Ac Kh", 9}, {"Th Jh Qh Kh Ah", 11}}},
        {"type 16",
         &M::GetTimeBuyPlayType16,
         natural,
         {{"Jh Js 3d 5c 8h", 1},
          {"9h 9s 9d 9c Kh", 7},
          {"Qh Qs Qd Qc 5h", 8},
          {"Ah As Ad Ac 5h", 9},
          {"Qh Qs Qd Qc Ah", 10},
          {"Ah As Ad Ac Kh", 11},
          {"5h 6h 7h 8h 9h", 12},
          {"Th Jh Qh Kh Ah", 13}}},
        {"type 17",
         &M::GetTimeBuyPlayType17,
         deuces,
         {{"3h 3s 7d 9c Kh", 0},
          {"7h 7s 7d 9c Kh", 1},
          {"5h Wh 7h 8h 9h", 6},
          {"9h 9s 9d Wc Wh", 7},
          {"4h 4s 4d Wc Wh", 8},
          {"Ah As Ad Wc Wh", 9},
          {"Th Jh Wd Kh Ah", 10},
          {"Wh Ws Wd Wc 5h", 11},
          {"Wh Ws Wd Wc Ah", 12},
          {"Th Jh Qh Kh Ah", 13}}},
        {"type 18: row 8 is never given",
         &M::GetTimeBuyPlayType18,
         natural,
         {{"Jh Js 3d 5c 8h", 1},
          {"9h 9s 9d 4c 4h", 6},
          {"9h 9s 9d 9c 4h", 7},
          {"Kh Ks Kd Kc 4h", 7},
          {"7h 7s 7d 7c 4h", 9},
          {"2h 2s 2d 2c 4h", 9},
          {"Ah As Ad Ac 4h", 9},
          {"5h 6h 7h 8h 9h", 10},
          {"Th Jh Qh Kh Ah", 11}}},
        {"type 19",
         &M::GetTimeBuyPlayType19,
         natural,
         {{"Jh Js 3d 5c 8h", 1},
          {"2h 2s 5d 5c 9h", 2},
          {"7h 7s 7d 2c 9h", 3},
          {"Ah As Ad 2c 9h", 4},
          {"3h 4s 5d 6c 7h", 5},
          {"2h 5h 8h Jh Kh", 6},
          {"9h 9s 9d 4c 4h", 7},
          {"7h 7s 7d 7c 4h", 8},
          {"Ah As Ad Ac 4h", 9},
          {"5h 6h 7h 8h 9h", 10},
          {"Th Jh Qh Kh Ah", 11}}},
        {"type 20: no win is -1",
         &M::GetTimeBuyPlayType20,
         joker,
         {{"2h 5s 8d Jc Kh", -1},
          {"Kh Ks 5d 8c 9h", 0},
          {"3h 3s 5d 5c 9h", 1},
          {"7h 7s Jk 9c Kh", 2},
          {"3h 4s Jk 6c 7h", 3},
          {"3h 5h 8h Jk Kh", 4},
          {"9h 9s Jk 4c 4h", 5},
          {"9h 9s 9d Jk 4h", 6},
          {"5h 6h Jk 8h 9h", 7},
          {"Th Jh Jk Kh Ah", 8},
          {"9h 9s 9d 9c Jk", 9},
          {"Th Jh Qh Kh Ah", 10}}},
        {"type 23: the pair is not tested",
         &M::GetTimeBuyPlayType23,
         natural,
         {{"2h 5s 8d Jc Kh", 0},
          {"Th Ts 3d 5c 8h", 1},
          {"8h 8s 8d 8c Ah", 7},
          {"3h 3s 3d 3c Kh", 8},
          {"Ah As Ad Ac 9h", 9},
          {"3h 3s 3d 3c Ah", 10},
          {"Ah As Ad Ac 3h", 11},
          {"5h 6h 7h 8h 9h", 12},
          {"Th Jh Qh Kh Ah", 13}}},
    };
}

// Adds nothing to the fixture; TEST_F names the suite after the class, so this gives the tests a
// suite of their own while Configure, StandardLevels and the level constants stay in scope.
class VideoPukerRewardRulesTest : public LegacyRulesFixture {};

TEST_F(VideoPukerRewardRulesTest, EveryRuleGivesEachHandItsRow) {
    for (const auto& rule : AllRules()) {
        // The level changes from rule to rule, so it is set again before each one. Scored under
        // another rule's level, a hand could meet the wrong wild cards or qualifying ranks.
        Configure(StandardLevels(), rule.level);
        VideoPukerRewardManarger rules;
        for (const auto& [hand, row] : rule.cases) {
            // Built afresh for each hand, so a rule that reorders its cards cannot affect the next
            // case.
            std::vector<int> codes = LegacyHand::Codes(hand);
            EXPECT_EQ((rules.*(rule.member))(codes), row) << rule.rule << ": " << hand;
        }
    }
}

TEST_F(VideoPukerRewardRulesTest, TheRuleTableNamesEveryRuleOnce) {
    const auto table = VideoPukerRewardManarger::RuleTable();
    // Types 1 to 20 and 23 make 21. As long as HasRule looks in this table, finding all 21 names
    // below leaves no room for a second entry of one name or for a stray one.
    EXPECT_EQ(table.size(), 21U);
    for (const int type : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23}) {
        EXPECT_TRUE(VideoPukerRewardManarger::HasRule("GetTimeBuyPlayType" + std::to_string(type))) << type;
    }
    // Numbers 21 and 22 are gaps in the family, the match is case-sensitive, and being a member
    // that can be called, as GetRewardTimes is, does not make a name a rule.
    for (const char* name : {"GetTimeBuyPlayType21", "GetTimeBuyPlayType22", "getTimeBuyPlayType1",
                             "ResetCanUsePuker", "GetRewardTimes", ""}) {
        EXPECT_FALSE(VideoPukerRewardManarger::HasRule(name)) << name;
    }
}

TEST_F(VideoPukerRewardRulesTest, GetRewardTimesCallsTheConfiguredRule) {
    auto levels = StandardLevels();
    // Entry 0 is the Natural level, whose standard rule is type 1. That rule gives a pair of tens
    // 0 and type 23 gives it 1, so the 1 expected below shows that the configured name was
    // followed.
    levels["levels"][0]["rewardmeth_name"] = "GetTimeBuyPlayType23";
    Configure(levels, Natural);
    VideoPukerRewardManarger rules;
    const std::vector<int> tens = LegacyHand::Codes("Th Ts 3d 5c 8h");
    EXPECT_EQ(rules.GetRewardTimes(tens), 1);
    // The tens stand first in this hand, so sorting it by code would bring 3d to the front and
    // fail the comparison.
    EXPECT_EQ(tens, LegacyHand::Codes("Th Ts 3d 5c 8h")) << "the caller's hand is not sorted";
}

TEST_F(VideoPukerRewardRulesTest, ALevelWithoutRulesWinsNothingAndSaysSo) {
    // The standard levels have no entry for 9. The hand is a royal flush, row 9 under type 1, so a
    // 0 comes from the lack of a rule and not from a weak hand.
    Configure(StandardLevels(), 9);
    VideoPukerRewardManarger rules;
    EXPECT_EQ(rules.GetRewardTimes(LegacyHand::Codes("Th Jh Qh Kh Ah")), 0);
}

TEST_F(VideoPukerRewardRulesTest, HandsOfOtherThanFiveCodesWinNothing) {
    Configure(StandardLevels(), Natural);
    VideoPukerRewardManarger rules;
    // Neither four cards of a royal nor a full royal with a sixth card is scored: the count must
    // be exactly five, and no five are picked out of six.
    EXPECT_EQ(rules.GetRewardTimes(LegacyHand::Codes("Th Jh Qh Kh")), 0);
    EXPECT_EQ(rules.GetRewardTimes(LegacyHand::Codes("Th Jh Qh Kh Ah 9h")), 0);
}

// Calls the qualifying test on its own. This is the step that makes type 1 give a pair of tens 0,
// while type 23 leaves it out and gives 1. The answer is 1 or 0, not a paytable row.
TEST_F(VideoPukerRewardRulesTest, QualifyingPairsFollowTheLevelsRanks) {
    struct Case {
        int level;
        const char* hand;
        int nowTimes;
        int qualifies;
    };
    // The ranks belong to the level: Natural accepts jacks up to aces, Joker accepts kings but not
    // queens, and Deuces does not accept even aces. A pair completed by the joker is judged by its
    // natural card, so Kh Jk qualifies and Qh Jk does not; those cases pass 21 as nowTimes, where
    // two natural cards pass 1.
    const Case cases[] = {
        {Natural, "Jh Js 3d 5c 8h", 1, 1}, {Natural, "Th Ts 3d 5c 8h", 1, 0},
        {Natural, "Ah As 3d 5c 8h", 1, 1}, {Joker, "Qh Qs 3d 5c 8h", 1, 0},
        {Joker, "Kh Jk 3d 5c 8h", 21, 1},  {Joker, "Qh Jk 3d 5c 8h", 21, 0},
        {Deuces, "Ah As 3d 5c 8h", 1, 0},
    };
    for (const auto& [level, hand, nowTimes, qualifies] : cases) {
        Configure(StandardLevels(), level);
        VideoPukerRewardManarger rules;
        std::vector<int> codes = LegacyHand::Codes(hand);
        EXPECT_EQ(rules.GetJackBetterTimes(codes, nowTimes), qualifies) << hand;
    }
}

} // namespace
