/*
 * Fills one paytable in its constructor, from the rarest hands down to a pair of Jacks. Row order
 * matters because the broader matchers also accept the hands of narrower ones.
 */
#include "poker/rules/paytables/Build2WaysRoyal.h"

#include "poker/rules/DefaultDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMHiRoyalFlush.h"
#include "poker/rules/matchers/PMJacksOrBetter.h"
#include "poker/rules/matchers/PMLoRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTwoPair.h"

Build2WaysRoyal::Build2WaysRoyal() : PayoutConfig(std::make_shared<const DefaultDeck>(), "2 WAYS ROYAL") {
    AddRow<PMHiRoyalFlush>(250, 4000);
    AddRow<PMLoRoyalFlush>(250, 4000);
    // Both royals also pass this test, so they must stay above it or they would be taken for 50.
    AddRow<PMStraightFlush>(50);
    AddRow<PM4OfAKind>(40);
    AddRow<PMFullHouse>(6);
    // A straight flush passes the flush and straight tests too, so both stay below it.
    AddRow<PMFlush>(5);
    AddRow<PMStraight>(4);
    AddRow<PM3OfAKind>(3);
    AddRow<PMTwoPair>(2);
    AddRow<PMJacksOrBetter>(1);
}
