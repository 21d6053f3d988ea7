/*
 * Sets up twelve rows on a new JokerDeck, in the order and with the pays that the catalogue holds
 * under BuildJokerPoker.
 */
#include "poker/rules/paytables/BuildJokerPoker.h"

#include "poker/rules/JokerDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PM5OfAKind.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMKingsOrBetter.h"
#include "poker/rules/matchers/PMNaturalRoyalFlush.h"
#include "poker/rules/matchers/PMRoyalFlushWithJoker.h"
#include "poker/rules/matchers/PMSequentialRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTwoPair.h"

BuildJokerPoker::BuildJokerPoker() : PayoutConfig(std::make_shared<const JokerDeck>(), "JOKER POKER") {
    // A hand that fits this row and the next pays 500 and 20000, because the upper row wins.
    AddRow<PMSequentialRoyalFlush>(500, 20000);
    AddRow<PMNaturalRoyalFlush>(250, 4000);
    // Five of a kind stands above the joker royal here, 200 against 100, while
    // BuildDoubleJokerPoker has the two rows the other way round.
    AddRow<PM5OfAKind>(200);
    AddRow<PMRoyalFlushWithJoker>(100);
    AddRow<PMStraightFlush>(50);
    AddRow<PM4OfAKind>(17);
    AddRow<PMFullHouse>(7);
    AddRow<PMFlush>(5);
    AddRow<PMStraight>(3);
    AddRow<PM3OfAKind>(2);
    AddRow<PMTwoPair>(1);
    AddRow<PMKingsOrBetter>(1);
}
