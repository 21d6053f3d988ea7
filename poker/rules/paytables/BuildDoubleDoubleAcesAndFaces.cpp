/*
 * Builds a thirteen-row table in which the rows for four alike run from narrow to broad, in step
 * with the catalogue entry BuildDoubleDoubleAcesAndFaces.
 */
#include "poker/rules/paytables/BuildDoubleDoubleAcesAndFaces.h"

#include "poker/rules/DefaultDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4Aces.h"
#include "poker/rules/matchers/PM4AcesWithJQK.h"
#include "poker/rules/matchers/PM4JQKWithJQKA.h"
#include "poker/rules/matchers/PM4JsQsKs.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFour2sThru10s.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMJacksOrBetter.h"
#include "poker/rules/matchers/PMRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTwoPair.h"

BuildDoubleDoubleAcesAndFaces::BuildDoubleDoubleAcesAndFaces()
    : PayoutConfig(std::make_shared<const DefaultDeck>(), "DOUBLE DOUBLE ACES AND FACES") {
    AddRow<PMRoyalFlush>(250, 4000);
    AddRow<PMStraightFlush>(50);
    // Must stay above PM4Aces: a hand that fits both pays 400 here, and would pay 160 if the two
    // were swapped.
    AddRow<PM4AcesWithJQK>(400);
    // Comes before PM4JsQsKs for the same reason, so a hand that fits both pays 160 and not 80.
    AddRow<PM4JQKWithJQKA>(160);
    AddRow<PM4Aces>(160);
    AddRow<PM4JsQsKs>(80);
    AddRow<PMFour2sThru10s>(50);
    AddRow<PMFullHouse>(9);
    AddRow<PMFlush>(5);
    AddRow<PMStraight>(4);
    AddRow<PM3OfAKind>(3);
    AddRow<PMTwoPair>(1);
    AddRow<PMJacksOrBetter>(1);
}
