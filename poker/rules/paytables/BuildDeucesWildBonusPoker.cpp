/*
 * Creates the deck, hands it to PayoutConfig with the title, and then adds thirteen rows that
 * mirror the catalogue entry BuildDeucesWildBonusPoker in order and pays.
 */
#include "poker/rules/paytables/BuildDeucesWildBonusPoker.h"

#include "poker/rules/DeucesWildDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4Deuces.h"
#include "poker/rules/matchers/PM4DeucesPlusAce.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PM53s4s5s.h"
#include "poker/rules/matchers/PM56sThruKings.h"
#include "poker/rules/matchers/PM5Aces.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMNaturalRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMWildRoyalFlush.h"

BuildDeucesWildBonusPoker::BuildDeucesWildBonusPoker()
    : PayoutConfig(std::make_shared<const DeucesWildDeck>(), "DEUCES WILD BONUS POKER") {
    AddRow<PMNaturalRoyalFlush>(250, 4000);
    // Placed above PM4Deuces so that a hand fitting both pays 400, not 200.
    AddRow<PM4DeucesPlusAce>(400);
    AddRow<PM4Deuces>(200);
    AddRow<PM5Aces>(80);
    AddRow<PM53s4s5s>(40);
    AddRow<PM56sThruKings>(20);
    // The order is by priority and not by pay: this 25 follows a 20, so sorting by pay would move
    // the row.
    AddRow<PMWildRoyalFlush>(25);
    AddRow<PMStraightFlush>(9);
    AddRow<PM4OfAKind>(4);
    AddRow<PMFullHouse>(4);
    AddRow<PMFlush>(3);
    AddRow<PMStraight>(1);
    AddRow<PM3OfAKind>(1);
}
