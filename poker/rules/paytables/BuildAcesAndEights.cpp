/*
 * Builds a paytable that pays certain fours of a kind through rows of their own. Each special row
 * stands before the general row that would also accept its hand.
 */
#include "poker/rules/paytables/BuildAcesAndEights.h"

#include "poker/rules/DefaultDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4AcesOr8s.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PM4Sevens.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMJacksOrBetter.h"
#include "poker/rules/matchers/PMRoyalFlush.h"
#include "poker/rules/matchers/PMSequentialRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTwoPair.h"

BuildAcesAndEights::BuildAcesAndEights()
    : PayoutConfig(std::make_shared<const DefaultDeck>(), "ACES AND EIGHTS") {
    // A royal in dealt order also passes PMRoyalFlush, so this row must come first to give its
    // higher amount.
    AddRow<PMSequentialRoyalFlush>(250, 50000);
    AddRow<PMRoyalFlush>(250, 4000);
    AddRow<PMStraightFlush>(50);
    AddRow<PM4AcesOr8s>(25);
    // Four Sevens also pass PM4OfAKind; placed after it, they would be taken for 25 instead of 50.
    AddRow<PM4Sevens>(50);
    AddRow<PM4OfAKind>(25);
    AddRow<PMFullHouse>(8);
    AddRow<PMFlush>(5);
    AddRow<PMStraight>(4);
    AddRow<PM3OfAKind>(3);
    AddRow<PMTwoPair>(2);
    AddRow<PMJacksOrBetter>(1);
}
