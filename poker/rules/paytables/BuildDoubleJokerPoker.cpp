/*
 * Builds an eleven-row table on a new JokerDeck, matching the catalogue entry
 * BuildDoubleJokerPoker row for row.
 */
#include "poker/rules/paytables/BuildDoubleJokerPoker.h"

#include "poker/rules/JokerDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PM5OfAKind.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMNaturalRoyalFlush.h"
#include "poker/rules/matchers/PMRoyalFlushWithJoker.h"
#include "poker/rules/matchers/PMSequentialRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTwoPair.h"

BuildDoubleJokerPoker::BuildDoubleJokerPoker()
    : PayoutConfig(std::make_shared<const JokerDeck>(), "DOUBLE JOKER POKER") {
    // Kept above PMNaturalRoyalFlush so that a hand fitting both takes 500 and 20000, not 250 and
    // 4000.
    AddRow<PMSequentialRoyalFlush>(500, 20000);
    AddRow<PMNaturalRoyalFlush>(250, 4000);
    AddRow<PMRoyalFlushWithJoker>(100);
    AddRow<PM5OfAKind>(50);
    AddRow<PMStraightFlush>(25);
    AddRow<PM4OfAKind>(10);
    AddRow<PMFullHouse>(8);
    AddRow<PMFlush>(6);
    AddRow<PMStraight>(4);
    AddRow<PM3OfAKind>(1);
    // The list ends at two pair, so unlike the joker tables that close with kings or aces, it has
    // no row for a single pair.
    AddRow<PMTwoPair>(1);
}
