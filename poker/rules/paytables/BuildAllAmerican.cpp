/*
 * Builds the pay table in two steps: PayoutConfig first takes a fresh deck and the title, then the
 * rows go in from PMRoyalFlush down to PMJacksOrBetter.
 */
#include "poker/rules/paytables/BuildAllAmerican.h"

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

BuildAllAmerican::BuildAllAmerican() : PayoutConfig(std::make_shared<const DefaultDeck>(), "ALL AMERICAN") {
    // This royal row passes just one pay, 800, where the royal rows of the other tables also pass
    // a second number.
    AddRow<PMRoyalFlush>(800);
    AddRow<PMStraightFlush>(200);
    AddRow<PM4OfAKind>(30);
    AddRow<PMFullHouse>(8);
    AddRow<PMFlush>(8);
    AddRow<PMStraight>(8);
    AddRow<PM3OfAKind>(3);
    AddRow<PMTwoPair>(1);
    AddRow<PMJacksOrBetter>(1);
}
