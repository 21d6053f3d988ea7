/*
 * Builds a paytable that splits four of a kind by rank into three rows and has no general
 * PM4OfAKind row. The remaining rows run from the full house down to a pair of Jacks.
 */
#include "poker/rules/paytables/BuildAcesAndFaces.h"

#include "poker/rules/DefaultDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4Aces.h"
#include "poker/rules/matchers/PM4JsQsKs.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFour2sThru10s.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMJacksOrBetter.h"
#include "poker/rules/matchers/PMRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTwoPair.h"

BuildAcesAndFaces::BuildAcesAndFaces()
    : PayoutConfig(std::make_shared<const DefaultDeck>(), "ACES AND FACES") {
    AddRow<PMRoyalFlush>(250, 4000);
    AddRow<PMStraightFlush>(50);
    // The three rows cover Aces, Jack to King, and Two to Ten. Together they span every rank, so
    // dropping one would leave its natural fours without a four-of-a-kind row.
    AddRow<PM4Aces>(80);
    AddRow<PM4JsQsKs>(40);
    AddRow<PMFour2sThru10s>(25);
    AddRow<PMFullHouse>(8);
    AddRow<PMFlush>(5);
    AddRow<PMStraight>(4);
    AddRow<PM3OfAKind>(3);
    AddRow<PMTwoPair>(2);
    AddRow<PMJacksOrBetter>(1);
}
