/*
 * Assembles a thirteen-row table on a new deck, with the rows and pays of the catalogue entry
 * BuildTripleDoubleDrawPoker, so both places have to change together to stay equal.
 */
#include "poker/rules/paytables/BuildTripleDoubleDrawPoker.h"

#include "poker/rules/DefaultDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM42s3s4s.h"
#include "poker/rules/matchers/PM42s3s4sWithAce234.h"
#include "poker/rules/matchers/PM45sThruKings.h"
#include "poker/rules/matchers/PM4Aces.h"
#include "poker/rules/matchers/PM4AcesWithAny234.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMJacksOrBetter.h"
#include "poker/rules/matchers/PMRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTwoPair.h"

BuildTripleDoubleDrawPoker::BuildTripleDoubleDrawPoker()
    : PayoutConfig(std::make_shared<const DefaultDeck>(), "TRIPLE DOUBLE DRAW POKER") {
    AddRow<PMRoyalFlush>(250, 4000);
    AddRow<PMStraightFlush>(50);
    // Has to precede PM4Aces: a hand that fits both pays 800 here, five times the 160 below.
    AddRow<PM4AcesWithAny234>(800);
    // Has to precede PM42s3s4s in the same way, for 400 and not 80.
    AddRow<PM42s3s4sWithAce234>(400);
    AddRow<PM4Aces>(160);
    AddRow<PM42s3s4s>(80);
    AddRow<PM45sThruKings>(50);
    AddRow<PMFullHouse>(9);
    AddRow<PMFlush>(6);
    AddRow<PMStraight>(5);
    AddRow<PM3OfAKind>(2);
    AddRow<PMTwoPair>(1);
    AddRow<PMJacksOrBetter>(1);
}
