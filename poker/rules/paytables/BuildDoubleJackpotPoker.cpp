/*
 * Makes a deck for this table alone, passes it up with the title, and adds thirteen rows in the
 * order and with the pays of the catalogue entry BuildDoubleJackpotPoker.
 */
#include "poker/rules/paytables/BuildDoubleJackpotPoker.h"

#include "poker/rules/DefaultDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM42sThru10s.h"
#include "poker/rules/matchers/PM4Aces.h"
#include "poker/rules/matchers/PM4AcesWithKQJ.h"
#include "poker/rules/matchers/PM4KQJ.h"
#include "poker/rules/matchers/PM4KQJWithAceKQJ.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMJacksOrBetter.h"
#include "poker/rules/matchers/PMRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTwoPair.h"

BuildDoubleJackpotPoker::BuildDoubleJackpotPoker()
    : PayoutConfig(std::make_shared<const DefaultDeck>(), "DOUBLE JACKPOT POKER") {
    AddRow<PMRoyalFlush>(250, 4000);
    AddRow<PMStraightFlush>(50);
    // Above PM4Aces, so a hand that fits both rows pays 160, twice the 80 of the next row.
    AddRow<PM4AcesWithKQJ>(160);
    AddRow<PM4Aces>(80);
    // Likewise above PM4KQJ, where the same hand would pay 40 and not 80.
    AddRow<PM4KQJWithAceKQJ>(80);
    AddRow<PM4KQJ>(40);
    AddRow<PM42sThru10s>(20);
    AddRow<PMFullHouse>(8);
    AddRow<PMFlush>(5);
    AddRow<PMStraight>(4);
    AddRow<PM3OfAKind>(3);
    AddRow<PMTwoPair>(2);
    AddRow<PMJacksOrBetter>(1);
}
