/*
 * Pins down which five-card hands the matchers accept, using one table of matcher name, hand text
 * and expected answer. A row's text goes through HandText::Prepared, and the prepared hand goes to
 * isUnion of a matcher freshly made by the factory that MatcherCatalog keeps under that name. Two
 * further tests tie the table to the catalogue, so a matcher without a row, a changed class name
 * or a repeated display name fails here. The last tests check the prepared hand itself: its card
 * numbering, 0 to 51 with 999 for a wild, its sorted and rank-only views, and the input it
 * refuses.
 */
#include "poker/HandText.h"
#include "poker/rules/MatcherCatalog.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// One row states one answer. Neighbouring rows often differ in a single card, which marks the
// exact edge of a rule: four wild deuces make a royal flush with Tc but not with 9c, since the
// nine lies below the run.
struct MatcherCase {
    // Key into MatcherCatalog, spelled exactly as there. Near-alike names can follow different
    // rules: with five wild cards PM4Deuces accepts and PMFourDeuces refuses, while PMFourDeuces
    // also takes three deuces and the Joker as its four.
    const char* matcher;
    // Five cards parted by spaces. The order matters to PMSequentialRoyalFlush, which accepts Th
    // Jh Qh Kh Ah and refuses the same cards from the ace down. A plain 2s is a natural deuce, so
    // 2s 3s 4s 5s 6s is PMLoRoyalFlush without help, while 3s 4s 5s 6s Ws needs its wild card for
    // the missing deuce.
    const char* hand;
    // Expected answer of this matcher alone. Matchers overlap, so true does not mean that no other
    // one takes the hand: PMStraight accepts 2s Ah Ws Wh Wd, although three wilds and an ace are
    // also four of a kind. Others do exclude the better hand: PM4OfAKind refuses Ks Wh Wd Wc Ws,
    // which is five Kings.
    bool accepts;
};

// "W?" cards are wild deuces and "Jk" the Joker; hands are in position order.
const MatcherCase matcherCases[] = {
    {"PMRoyalFlush", "Th Jh Qh Kh Ah", true},
    {"PMRoyalFlush", "Tc Jc Qc Kc Ac", true},
    {"PMRoyalFlush", "9h Th Jh Qh Kh", false},
    {"PMRoyalFlush", "Th Jh Qh Jk Ah", true},
    {"PMRoyalFlush", "Th Jh Qs Jk Ah", false},
    {"PMRoyalFlush", "Th Jh Ws Wd Ah", true},
    {"PMRoyalFlush", "9h Jh Ws Wd Ah", false},
    {"PMRoyalFlush", "Ws Wh Wd Wc Ac", true},
    {"PMRoyalFlush", "Ws Wh Wd Wc Tc", true},
    {"PMRoyalFlush", "Ws Wh Wd Wc 9c", false},
    {"PMRoyalFlush", "Ws Wh Wd Wc Jk", true},
    {"PMHiRoyalFlush", "Ts Js Qs Ks As", true},
    {"PMHiRoyalFlush", "2s 3s 4s 5s 6s", false},
    {"PMNaturalRoyalFlush", "Td Jd Qd Kd Ad", true},
    {"PMNaturalRoyalFlush", "Td Jd Qd Ws Ad", false},
    {"PMWildRoyalFlush", "Td Jd Qd Ws Ad", true},
    {"PMWildRoyalFlush", "Td Jd Qd Kd Ad", false},
    {"PMWildRoyalFlush", "Ws Wh Wd Wc Jk", true},
    {"PMRoyalFlushWithJoker", "Th Jh Qh Ah Jk", true},
    {"PMRoyalFlushWithJoker", "Th Jh Qh Kh Ah", false},
    {"PMSequentialRoyalFlush", "Th Jh Qh Kh Ah", true},
    {"PMSequentialRoyalFlush", "Ah Kh Qh Jh Th", false},
    {"PMSequentialRoyalFlush", "Ts Jh Qh Kh Ah", false},
    {"PMSequentialRoyalFlush", "Th Jh Qh Kh Jk", false},
    {"PMLoRoyalFlush", "2s 3s 4s 5s 6s", true},
    {"PMLoRoyalFlush", "As 2s 3s 4s 5s", false},
    {"PMLoRoyalFlush", "3s 4s 5s 6s Ws", true},
    {"PMLoRoyalFlush", "3s 4s 5s 6s 7s", false},
    {"PMLoRoyalFlush", "2s 3s 4s 5s 6h", false},
    {"PMStraightFlush", "9h Th Jh Qh Kh", true},
    {"PMStraightFlush", "As 2s 3s 4s 5s", true},
    {"PMStraightFlush", "Js Qs Ks As 2s", false},
    {"PMStraightFlush", "9h Th Jh Qh Kd", false},
    {"PMStraightFlush", "5h 6h Ws 9h Wd", true},
    {"PMStraightFlush", "Ws Wh Wd Wc 5h", false},
    {"PMFlush", "2h 5h 9h Jh Kh", true},
    {"PMFlush", "2h 5h 9h Jh Kd", false},
    {"PMFlush", "2h 5h Ws Jh Wd", true},
    {"PMFlush", "2h Wc Ws Wh Wd", false},
    {"PMFlush", "Jk Wc Ws Wh Wd", false},
    {"PMStraight", "2s 3h 4d 5c Ah", true},
    {"PMStraight", "Ts Jh Qd Kc Ah", true},
    {"PMStraight", "Js Qh Kd Ac 2h", false},
    {"PMStraight", "9s Th Qd Kc Jk", true},
    {"PMStraight", "Ts Jh Qd Ac Jk", true},
    {"PMStraight", "As 2h 4d 5c Jk", true},
    {"PMStraight", "5s 5h 6d 7c Jk", false},
    {"PMStraight", "9s Th Jd Ac Jk", false},
    {"PMStraight", "As Ah 2s 3s Jk", false},
    {"PMStraight", "2s Ah Ws Wh Wd", true},
    {"PMStraight", "Ks Ah Ws Wh Wd", true},
    {"PMStraight", "3s 9h Ws Wh Wd", false},
    {"PMStraight", "Ws Wh Wd Wc 9h", true},
    {"PMStraight", "Ws Wh Wd Wc Jk", true},
    {"PM5OfAKind", "Ks Kh Kd Kc Qs", false},
    {"PM5OfAKind", "Ks Kh Kd Kc Ws", true},
    {"PM5OfAKind", "Ks Kh Kd Qc Ws", false},
    {"PM5OfAKind", "Ks Kh Kd Wc Ws", true},
    {"PM5OfAKind", "Ks Kh Qd Wc Ws", false},
    {"PM5OfAKind", "Ks Kh Wh Wc Ws", true},
    {"PM5OfAKind", "Ks Qh Wh Wc Ws", false},
    {"PM5OfAKind", "9s Wd Wh Wc Ws", true},
    {"PM5OfAKind", "Jk Wd Wh Wc Ws", true},
    {"PM5OfAKindWith1Deuce", "Ks Kh Kd Kc Ws", true},
    {"PM5OfAKindWith1Deuce", "Ks Kh Kd Wc Ws", false},
    {"PM4OfAKind", "Ks Kh Kd Kc 2s", true},
    {"PM4OfAKind", "2s Kh Kd Kc Ks", true},
    {"PM4OfAKind", "Ks Kh Kd Qc Qs", false},
    {"PM4OfAKind", "Ks Kh Kd 2c Ws", true},
    {"PM4OfAKind", "Ks Kh 3d 2c Ws", false},
    {"PM4OfAKind", "Ks Kh 3d Wc Ws", true},
    {"PM4OfAKind", "Ks 4h 3d Wc Ws", false},
    {"PM4OfAKind", "Ks 4h Wd Wc Ws", true},
    {"PM4OfAKind", "Ks Wh Wd Wc Ws", false},
    {"PM4OfAKind", "Jk Wh Wd Wc Ws", false},
    {"PMFullHouse", "Ks Kh Kd 2c 2s", true},
    {"PMFullHouse", "2s 2h Kd Kc Ks", true},
    {"PMFullHouse", "Ks Kh Kd Kc 2s", false},
    {"PMFullHouse", "Ks Kh 2d 2c 3s", false},
    {"PMFullHouse", "Ks Kh 2d 2c Ws", true},
    {"PMFullHouse", "Ks Kh Kd 2c Ws", false},
    {"PMFullHouse", "Ks Kh Kd Wc Ws", false},
    {"PMFullHouse", "Jk Wh Wd Wc Ws", true},
    {"PM3OfAKind", "Ks Kh Kd 2c 3s", true},
    {"PM3OfAKind", "2c 3s Ks Kh Kd", true},
    {"PM3OfAKind", "Ks Kh 2d 2c 3s", false},
    {"PM3OfAKind", "Ks Kh 2d 3c Ws", true},
    {"PM3OfAKind", "Ks Qh 2d 3c Ws", false},
    {"PM3OfAKind", "Ks Qh 2d Wc Ws", true},
    {"PM3OfAKind", "Ks Qh Wd Wc Ws", false},
    {"PM3OfAKind", "Ks Wh Wd Wc Ws", false},
    {"PMTwoPair", "Ks Kh 2d 2c 3s", true},
    {"PMTwoPair", "Ks Kh 2d 4c 3s", false},
    {"PMTwoPair", "Ks Kh 3d Wc Ws", true},
    {"PMTwoPair", "Ks Qh 3d Wc Ws", false},
    {"PMTwoPair", "Ks Kh 2d 2c Ws", true},
    {"PMTwoPair", "Ks Kh 2d 3c Ws", false},
    {"PMJacksOrBetter", "Ts Th 2d 3c 4s", false},
    {"PMJacksOrBetter", "Js Jh 2d 3c 4s", true},
    {"PMJacksOrBetter", "As Ah 2d 3c 4s", true},
    {"PMJacksOrBetter", "Qs 2h 3d 5c Ws", true},
    {"PMJacksOrBetter", "Ts 2h 3d 5c Ws", false},
    {"PMJacksOrBetter", "2s 3h 4d Wc Ws", true},
    {"PMKingsOrBetter", "Qs Qh 2d 3c 4s", false},
    {"PMKingsOrBetter", "Ks Kh 2d 3c 4s", true},
    {"PMKingsOrBetter", "Qs 2h 3d 5c Jk", false},
    {"PMKingsOrBetter", "Ks 2h 3d 5c Jk", true},
    {"PMTensOrBetter", "9s 9h 2d 3c 4s", false},
    {"PMTensOrBetter", "Ts Th 2d 3c 4s", true},
    {"PMTensOrBetter", "Ts 2h 3d 5c Jk", true},
    {"PMTensOrBetter", "9s 2h 3d 5c Jk", false},
    {"PMPairOfAces", "As Ah 2d 3c 4s", true},
    {"PMPairOfAces", "Ks Kh 2d 3c 4s", false},
    {"PMPairOfAces", "As 2h 3d 5c Jk", true},
    {"PMPairOfAces", "Ks 2h 3d Wc Ws", true},
    {"PM4Deuces", "Ws Wh Wd Wc 3s", true},
    {"PM4Deuces", "Ws Wh Wd Wc Jk", true},
    {"PM4Deuces", "Ws Wh Wd 3c 3s", false},
    {"PMFourDeuces", "Ws Wh Wd Wc 3s", true},
    {"PMFourDeuces", "Ws Wh Wd Jk 3s", true},
    {"PMFourDeuces", "Ws Wh Wd Wc Jk", false},
    {"PM4DeucesWithAce", "Ws Wh Wd Wc As", true},
    {"PM4DeucesWithAce", "Ws Wh Wd Wc Ks", false},
    {"PM4DeucesWithAce", "Ws Wh Wd As Ac", false},
    {"PM4DeucesPlusAce", "Ws Wh Wd Wc As", true},
    {"PM4DeucesPlusAce", "Ws Wh Wd Wc Ks", false},
    {"PM4DeucesWithJoker", "Ws Wh Wd Wc Jk", true},
    {"PM4DeucesWithJoker", "Ws Wh Wd Wc As", false},
    {"PM42sThru10s", "Ts Th Td Tc 3s", true},
    {"PM42sThru10s", "2s 2h 2d 2c As", true},
    {"PM42sThru10s", "Js Jh Jd Jc 3s", false},
    {"PM42sThru10s", "Ts Th Td Ws 3s", true},
    {"PM42sThru10s", "Ts Th Td Ws Wd", false},
    {"PM42sThru10s", "9s 3h Wd Wc Ws", true},
    {"PM42sThru10s", "Ks Wh Wd Wc Ws", true},
    {"PMFour2sThru10s", "Ts Th Td Tc 3s", true},
    {"PMFour2sThru10s", "Js Jh Jd Jc 3s", false},
    {"PM45sThru10s", "5s 5h 5d 5c 3s", true},
    {"PM45sThru10s", "4s 4h 4d 4c 3s", false},
    {"PM45sThru10s", "Ts Th Td Ws Ks", true},
    {"PM4AcesOr8s", "As Ah Ad Ac 3s", true},
    {"PM4AcesOr8s", "8s 8h 8d 8c 3s", true},
    {"PM4AcesOr8s", "As Ah Ad Ws 3s", true},
    {"PM4AcesOr8s", "8s 8h Wd Wc As", true},
    {"PM4AcesOr8s", "7s 7h 7d 7c 3s", false},
    {"PM4AcesOrJacks", "Js Jh Jd Jc 3s", true},
    {"PM4AcesOrJacks", "As Ah Ws Wd 3s", true},
    {"PM4AcesOrJacks", "Qs Qh Qd Qc 3s", false},
    {"PM4Sevens", "7s 7h 7d 7c 3s", true},
    {"PM4Sevens", "7s 7h 7d Jk 3s", true},
    {"PM4Sevens", "8s 8h 8d 8c 3s", false},
    {"PM5Aces", "As Ah Ad Ac Ws", true},
    {"PM5Aces", "As Ah Ad Ac Ks", false},
    {"PM5Aces", "Ws Wh Wd Wc Jk", true},
    {"PMFiveAces", "As Ah Ad Ac Ws", true},
    {"PMFiveAces", "As Ah Ad Ws Ks", false},
    {"PM53s4s5s", "3s 3h 3d Wc Ws", true},
    {"PM53s4s5s", "5s 5h 5d 5c Ws", true},
    {"PM53s4s5s", "6s 6h 6d 6c Ws", false},
    {"PMFive345", "4s 4h Wd Wc Ws", true},
    {"PMFive345", "6s 6h 6d 6c Ws", false},
    {"PM56sThruKings", "6s 6h Wd Wc Ws", true},
    {"PM56sThruKings", "Ks Kh Kd Kc Jk", true},
    {"PM56sThruKings", "As Ah Ad Ac Jk", false},
    {"PM56sThruKings", "5s 5h 5d 5c Ws", false},
    {"PMFive6K", "Ks Kh Kd Kc Jk", true},
    {"PMFive6K", "5s 5h 5d 5c Ws", false},
    {"PM4Aces", "As Ah Ad Ac 3s", true},
    {"PM4Aces", "As Ah Ad Ws 3s", false},
    {"PM42s3s4s", "3s 3h 3d 3c Ks", true},
    {"PM42s3s4s", "5s 5h 5d 5c Ks", false},
    {"PM42s3s4s", "2s 2h 2d Ws Ks", false},
    {"PM45sThruKings", "5s 5h 5d 5c Ks", true},
    {"PM45sThruKings", "Ks Kh Kd Kc 5s", true},
    {"PM45sThruKings", "As Ah Ad Ac 5s", false},
    {"PM45sThruKings", "4s 4h 4d 4c 5s", false},
    {"PM45sThruKingsPlusAce", "9s 9h 9d 9c As", true},
    {"PM45sThruKingsPlusAce", "9s 9h 9d 9c Ks", false},
    {"PM35sThruKingsPlusAce", "9s 9h 9d Kc As", true},
    {"PM35sThruKingsPlusAce", "9s 9h 9d 9c As", false},
    {"PM35sThruKingsPlusAce", "4s 4h 4d Kc As", false},
    {"PM4JsQsKs", "Js Jh Jd Jc 3s", true},
    {"PM4JsQsKs", "Ks Kh Kd Kc 3s", true},
    {"PM4JsQsKs", "As Ah Ad Ac 3s", false},
    {"PM4KQJ", "Qs Qh Qd Qc 3s", true},
    {"PM4KQJ", "Ts Th Td Tc 3s", false},
    {"PM4AcesWithAny234", "As Ah Ad Ac 3s", true},
    {"PM4AcesWithAny234", "As Ah Ad Ac 2s", true},
    {"PM4AcesWithAny234", "As Ah Ad Ac 5s", false},
    {"PM42s3s4sWithAce234", "3s 3h 3d 3c As", true},
    {"PM42s3s4sWithAce234", "2s 2h 2d 2c 4s", true},
    {"PM42s3s4sWithAce234", "3s 3h 3d 3c 2s", true},
    {"PM42s3s4sWithAce234", "3s 3h 3d 3c 5s", false},
    {"PM4AcesWithKQJ", "As Ah Ad Ac Qs", true},
    {"PM4AcesWithKQJ", "As Ah Ad Ac Ts", false},
    {"PM4AcesWithAnyJQK", "As Ah Ad Ac Js", true},
    {"PM4AcesWithAnyJQK", "As Ah Ad Ac Ts", false},
    {"PM4AcesWithJQK", "As Ah Ad Ac Kh", true},
    {"PM4AcesWithJQK", "As Ah Ad Ac 9h", false},
    {"PM4KQJWithAceKQJ", "Ks Kh Kd Kc Qs", true},
    {"PM4KQJWithAceKQJ", "Qs Qh Qd Qc As", true},
    {"PM4KQJWithAceKQJ", "Qs Qh Qd Qc Ts", false},
    {"PM4JQKWithJQKA", "Js Jh Jd Jc As", true},
    {"PM4JQKWithJQKA", "Qs Qh Qd Qc Ts", false},
    {"PM4AcesWithBlackJack", "As Ah Ad Ac Js", true},
    {"PM4AcesWithBlackJack", "As Ah Ad Ac Jc", true},
    {"PM4AcesWithBlackJack", "As Ah Ad Ac Jh", false},
    {"PM42s3s4sWithBlackJack", "4s 4h 4d 4c Jc", true},
    {"PM42s3s4sWithBlackJack", "4s 4h 4d 4c Jd", false},
    {"PM42s3s4sWithBlackJack", "5s 5h 5d 5c Jc", false},
    {"PM4OfAKindWithBlackJack", "Ks Kh Kd Kc Jc", true},
    {"PM4OfAKindWithBlackJack", "Qs Qh Qd Qc Js", true},
    {"PM4OfAKindWithBlackJack", "2s 2h 2d 2c Js", true},
    {"PM4OfAKindWithBlackJack", "Ks Kh Kd Kc Jh", false},
    {"PM4OfAKindWithBlackJack", "Js Jh Jd Jc 5s", false},
    {"PM4OfAKindWithBlackJack", "Ks Kh Kd Jk Jc", false},
    {"PMNone", "2s 7h 9d Jc Kh", true},
    {"PMFourDeucesWithAce", "Ws Wh Wd Wc As", false},
    {"PMRoyalFlushWithDeuce", "Ts Js Qs Ws As", false},
    {"PMWildRoyalWith2s", "Ts Js Qs Ws As", false},
};

// PMStraight's rows show how a wild counts. In 9s Th Qd Kc Jk the Joker fills in for the jack, so
// the hand passes. 9s Th Jd Ac Jk spans six ranks from nine to ace, which five cards cannot cover,
// and 5s 5h 6d 7c Jk fails on its pair. The ace may stand low, as in As 2h 4d 5c Jk, but the run
// does not wrap: Js Qh Kd Ac 2h is refused.
TEST(PokerUnionTest, EachMatcherAcceptsExactlyItsHands) {
    for (const MatcherCase& test : matcherCases) {
        // A new matcher per row keeps one hand's check from influencing the next. A name that the
        // catalogue lacks makes at() throw, which ends the test at that row.
        const auto matcher = MatcherCatalog().at(test.matcher)();
        // EXPECT lets the loop go on after a mismatch, so one run reports the failing rows
        // together, each with its matcher and hand.
        EXPECT_EQ(matcher->isUnion(HandText::Prepared(test.hand)), test.accepts)
            << test.matcher << ": " << test.hand;
    }
}

TEST(PokerUnionTest, EveryMatcherClassIsCoveredByCases) {
    // A set, because most names stand in several rows and must count once.
    std::set<std::string> covered;
    for (const MatcherCase& test : matcherCases) {
        covered.insert(test.matcher);
    }
    // Comparing sizes is enough only together with the test above. There a name outside the
    // catalogue throws, so the names used are a subset of the catalogue, and a subset of equal
    // size is the whole. A matcher added without a row leaves this set one short, 58 against 59.
    EXPECT_EQ(covered.size(), MatcherCatalog().size());
}

TEST(PokerUnionTest, MatchersCarryTheirClassNameAndADistinctDisplayName) {
    // The fixed number makes adding or dropping a matcher a deliberate step: this count and the
    // one for the display names below have to change with the catalogue.
    EXPECT_EQ(MatcherCatalog().size(), 58U);
    std::set<std::string> displayNames;
    for (const auto& [className, make] : MatcherCatalog()) {
        const auto matcher = make();
        // The class name doubles as the catalogue key. The paytable tests also tell the matchers
        // of two paytables apart by this string, so it has to stay unique and stable.
        EXPECT_EQ(matcher->ToString(), className);
        EXPECT_FALSE(matcher->GetName().empty()) << className;
        displayNames.insert(matcher->GetName());
    }
    // Equal names collapse in the set, so 58 entries mean that no two matchers share a display
    // name, not even pairs that answer their common rows alike, such as PM4DeucesWithAce and
    // PM4DeucesPlusAce.
    EXPECT_EQ(displayNames.size(), 58U);
    EXPECT_EQ(MatcherCatalog().at("PMNone")()->GetName(), "NONE");
    EXPECT_EQ(MatcherCatalog().at("PM4DeucesPlusAce")()->GetName(), "4 DEUCES PLUS ACE");
    EXPECT_EQ(MatcherCatalog().at("PMSequentialRoyalFlush")()->GetName(), "SEQUENTIAL ROYAL FLUSH");
}

// A wild card's 999 reads as a King (999 mod 13 is 11); it must not make a sequential royal.
TEST(PokerUnionTest, WildCardInFourthPlaceIsNoSequentialRoyal) {
    const auto sequential = MatcherCatalog().at("PMSequentialRoyalFlush")();
    // The wild stands exactly where the run wants its King, and the other four cards are a proper
    // ten, jack, queen and ace of one suit. Only the wild can therefore decide the answer, whether
    // it is the Joker or a deuce, and whatever suit the deuce has.
    for (const char* hand : {"Th Jh Qh Jk Ah", "Th Jh Qh Ws Ah", "Ts Js Qs Wc As"}) {
        EXPECT_FALSE(sequential->isUnion(HandText::Prepared(hand))) << hand;
    }
}

TEST(PreparedHandTest, BuildsTheViewsOfAHand) {
    // Chosen so that the views differ from each other: two Kings of different suits, a Joker, and
    // 2s, a natural deuce that does not count as wild.
    const PreparedHand hand = HandText::Prepared("Kh Jk 2s Ks 5c");
    EXPECT_EQ(hand.currNumberOfWildCards(), 1);
    // std::span has no equality operator, so each view is copied into a vector before it is
    // compared.
    const auto asVector = [](std::span<const int> view) {
        return std::vector<int>(view.begin(), view.end());
    };
    // Indices run suit by suit in blocks of thirteen that start at the deuce: Ks is 11, Kh is 13 +
    // 11 = 24 and 5c is 39 + 3 = 42. This view keeps the order in which the cards were given.
    EXPECT_EQ(asVector(hand.handRaw()), (std::vector<int>{24, 999, 0, 11, 42}));
    // Sorting by index puts the wild's 999 behind every natural card.
    EXPECT_EQ(asVector(hand.orderedHand()), (std::vector<int>{0, 11, 24, 42, 999}));
    // What is left out here is the wild card; the natural 2s stays in as 0.
    EXPECT_EQ(asVector(hand.orderedHandNoDeuces()), (std::vector<int>{0, 11, 24, 42}));
    // Ranks are taken from the ordered view in place and not sorted again: 24 % 13 = 11 and 42 %
    // 13 = 3, so the five ends up behind the Kings. Code that looks for runs cannot rely on this
    // view to ascend.
    EXPECT_EQ(asVector(hand.modHandNoDeuces()), (std::vector<int>{0, 11, 11, 3}));
    // Sorted by rank, unlike the view before. The wild keeps its 999 instead of being reduced to
    // 999 % 13 = 11, which would turn the pair of Kings into three.
    EXPECT_EQ(asVector(hand.modHand()), (std::vector<int>{0, 3, 11, 11, 999}));
}

TEST(PreparedHandTest, RefusesHandsThatAreNotFiveDeckCards) {
    // A refusal comes back as a result that tests false, so a caller has to check it before using
    // the hand. Here one card is missing.
    EXPECT_FALSE(PreparedHand::FromIndices(std::vector<int>{1, 2, 3, 4}));
    // The deck ends at 51, so 52 and the -1 below are the nearest values outside either end. 999
    // is further out but passes, being the index of a wild card.
    EXPECT_FALSE(PreparedHand::FromIndices(std::vector<int>{1, 2, 3, 4, 52}));
    EXPECT_FALSE(PreparedHand::FromIndices(std::vector<int>{1, 2, 3, 4, -1}));
    EXPECT_TRUE(PreparedHand::FromIndices(std::vector<int>{1, 2, 3, 4, 999}));
    const Card nothing(Card::Suit::Spade, Card::Value::Nothing);
    // Five pointers to one local card give the right count, so the length is not what refuses this
    // hand.
    const std::vector<const Card*> withNothing(5, &nothing);
    EXPECT_FALSE(PreparedHand::FromCards(withNothing));
}

} // namespace
