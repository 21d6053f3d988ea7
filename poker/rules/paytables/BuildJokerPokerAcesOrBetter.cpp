/*
 * Prepares an eleven-row joker table that agrees with the catalogue entry
 * BuildJokerPokerAcesOrBetter in row order and pays.
 */
#include "poker/rules/paytables/BuildJokerPokerAcesOrBetter.h"

#include "poker/rules/JokerDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PM5OfAKind.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMNaturalRoyalFlush.h"
#include "poker/rules/matchers/PMPairOfAces.h"
#include "poker/rules/matchers/PMRoyalFlushWithJoker.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTwoPair.h"

BuildJokerPokerAcesOrBetter::BuildJokerPokerAcesOrBetter()
    : PayoutConfig(std::make_shared<const JokerDeck>(), "JOKER POKER (ACES OR BETTER)") {
    // The list starts here, with no PMSequentialRoyalFlush row above it as in BuildJokerPoker, so
    // 250 and 4000 are its top pays.
    AddRow<PMNaturalRoyalFlush>(250, 4000);
    AddRow<PM5OfAKind>(200);
    AddRow<PMRoyalFlushWithJoker>(100);
    AddRow<PMStraightFlush>(50);
    AddRow<PM4OfAKind>(20);
    AddRow<PMFullHouse>(8);
    AddRow<PMFlush>(5);
    AddRow<PMStraight>(4);
    AddRow<PM3OfAKind>(2);
    AddRow<PMTwoPair>(1);
    // The broadest hand comes last, so a hand that also fits a richer row is claimed there first.
    AddRow<PMPairOfAces>(1);
}
