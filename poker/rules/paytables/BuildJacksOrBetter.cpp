/*
 * Hands PayoutConfig a new deck and the title, then adds nine rows, the same ones that the
 * catalogue keeps under BuildJacksOrBetter.
 */
#include "poker/rules/paytables/BuildJacksOrBetter.h"

#include "poker/rules/DefaultDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMJacksOrBetter.h"
#include "poker/rules/matchers/PMRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTwoPair.h"

BuildJacksOrBetter::BuildJacksOrBetter()
    : PayoutConfig(std::make_shared<const DefaultDeck>(), "JACKS OR BETTER") {
    AddRow<PMRoyalFlush>(250, 4000);
    AddRow<PMStraightFlush>(50);
    AddRow<PM4OfAKind>(25);
    // A full house also contains three of a kind, so this row has to stand above PM3OfAKind for
    // the hand to pay 9 and not 3.
    AddRow<PMFullHouse>(9);
    AddRow<PMFlush>(6);
    AddRow<PMStraight>(4);
    AddRow<PM3OfAKind>(3);
    AddRow<PMTwoPair>(2);
    AddRow<PMJacksOrBetter>(1);
}
