/*
 * Gives the base class a new wild-card deck and a title, then adds thirteen rows whose order and
 * pays match the catalogue entry BuildDoubleBonusDeucesWild.
 */
#include "poker/rules/paytables/BuildDoubleBonusDeucesWild.h"

#include "poker/rules/DeucesWildDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM4DeucesWithAce.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PM53s4s5s.h"
#include "poker/rules/matchers/PM56sThruKings.h"
#include "poker/rules/matchers/PMFiveAces.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFourDeuces.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMNaturalRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMWildRoyalFlush.h"

BuildDoubleBonusDeucesWild::BuildDoubleBonusDeucesWild()
    : PayoutConfig(std::make_shared<const DeucesWildDeck>(), "DOUBLE BONUS DEUCES WILD") {
    AddRow<PMNaturalRoyalFlush>(250, 4000);
    // A hand that fits this row and PMFourDeuces takes 400 from here, because the upper row wins.
    AddRow<PM4DeucesWithAce>(400);
    AddRow<PMFourDeuces>(200);
    AddRow<PMWildRoyalFlush>(25);
    // This 160 stands below a row that pays 25, so a row's place cannot be worked out from its
    // pay.
    AddRow<PMFiveAces>(160);
    AddRow<PM53s4s5s>(50);
    AddRow<PM56sThruKings>(20);
    AddRow<PMStraightFlush>(12);
    AddRow<PM4OfAKind>(4);
    AddRow<PMFullHouse>(3);
    AddRow<PMFlush>(2);
    AddRow<PMStraight>(1);
    AddRow<PM3OfAKind>(1);
}
