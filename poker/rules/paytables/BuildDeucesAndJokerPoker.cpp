/*
 * Passes a new DeucesAndJokerDeck and the title to the base class, then lists eleven hands in
 * order of priority, with the same pays as under the catalogue key BuildDeucesAndJokerPoker.
 */
#include "poker/rules/paytables/BuildDeucesAndJokerPoker.h"

#include "poker/rules/DeucesAndJokerDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4DeucesWithJoker.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PM5OfAKind.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFourDeuces.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMNaturalRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMWildRoyalFlush.h"

BuildDeucesAndJokerPoker::BuildDeucesAndJokerPoker()
    : PayoutConfig(std::make_shared<const DeucesAndJokerDeck>(), "DEUCES AND JOKER POKER") {
    // Stands above PMFourDeuces so that a hand fitting both pays 500, or 10000 in the second
    // column, rather than 25.
    AddRow<PM4DeucesWithJoker>(500, 10000);
    AddRow<PMNaturalRoyalFlush>(250, 4000);
    AddRow<PMFourDeuces>(25);
    AddRow<PMWildRoyalFlush>(12);
    AddRow<PM5OfAKind>(9);
    AddRow<PMStraightFlush>(6);
    AddRow<PM4OfAKind>(3);
    AddRow<PMFullHouse>(3);
    AddRow<PMFlush>(3);
    AddRow<PMStraight>(2);
    AddRow<PM3OfAKind>(1);
}
