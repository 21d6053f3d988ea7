/*
 * Builds a twelve-row table on a new DeucesWildDeck, repeating the order and pays of the catalogue
 * entry BuildSuperBonusDeucesWild.
 */
#include "poker/rules/paytables/BuildSuperBonusDeucesWild.h"

#include "poker/rules/DeucesWildDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4DeucesWithAce.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PM5OfAKind.h"
#include "poker/rules/matchers/PM5OfAKindWith1Deuce.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFourDeuces.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMNaturalRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMWildRoyalFlush.h"

BuildSuperBonusDeucesWild::BuildSuperBonusDeucesWild()
    : PayoutConfig(std::make_shared<const DeucesWildDeck>(), "SUPER BONUS DEUCES WILD") {
    AddRow<PMNaturalRoyalFlush>(250, 4000);
    // Above PMFourDeuces, so a hand that fits both pays 400 rather than 200.
    AddRow<PM4DeucesWithAce>(400);
    AddRow<PMFourDeuces>(200);
    // This narrower row has to come before PM5OfAKind: a hand that fits both pays 160 here, but
    // would pay 15 if the general row stood first.
    AddRow<PM5OfAKindWith1Deuce>(160);
    AddRow<PMWildRoyalFlush>(25);
    AddRow<PM5OfAKind>(15);
    AddRow<PMStraightFlush>(9);
    AddRow<PM4OfAKind>(4);
    AddRow<PMFullHouse>(3);
    AddRow<PMFlush>(2);
    AddRow<PMStraight>(2);
    AddRow<PM3OfAKind>(1);
}
