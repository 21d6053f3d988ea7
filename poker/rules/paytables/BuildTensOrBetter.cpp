/*
 * Gives PayoutConfig a new deck and the title, then adds nine rows equal to those of the catalogue
 * entry BuildTensOrBetter.
 */
#include "poker/rules/paytables/BuildTensOrBetter.h"

#include "poker/rules/DefaultDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTensOrBetter.h"
#include "poker/rules/matchers/PMTwoPair.h"

BuildTensOrBetter::BuildTensOrBetter()
    : PayoutConfig(std::make_shared<const DefaultDeck>(), "TENS OR BETTER") {
    AddRow<PMRoyalFlush>(250, 4000);
    AddRow<PMStraightFlush>(50);
    AddRow<PM4OfAKind>(20);
    AddRow<PMFullHouse>(6);
    AddRow<PMFlush>(5);
    AddRow<PMStraight>(4);
    AddRow<PM3OfAKind>(3);
    AddRow<PMTwoPair>(2);
    // The pair row closes the list: a pair of tens with a second pair also fits PMTwoPair, which
    // stands above and pays 2, not 1.
    AddRow<PMTensOrBetter>(1);
}
