/*
 * Sets up a fourteen-row table on its own new deck, with the same rows, pays and order as the
 * catalogue entry keyed BuildBlackJackBonusPoker, so a change to one alone makes the two disagree.
 */
#include "poker/rules/paytables/BuildBlackJackBonusPoker.h"

#include "poker/rules/DefaultDeck.h"
#include "poker/rules/matchers/PM3OfAKind.h"
#include "poker/rules/matchers/PM42s3s4s.h"
#include "poker/rules/matchers/PM42s3s4sWithBlackJack.h"
#include "poker/rules/matchers/PM4AcesOrJacks.h"
#include "poker/rules/matchers/PM4AcesWithBlackJack.h"
#include "poker/rules/matchers/PM4OfAKind.h"
#include "poker/rules/matchers/PM4OfAKindWithBlackJack.h"
#include "poker/rules/matchers/PMFlush.h"
#include "poker/rules/matchers/PMFullHouse.h"
#include "poker/rules/matchers/PMJacksOrBetter.h"
#include "poker/rules/matchers/PMRoyalFlush.h"
#include "poker/rules/matchers/PMStraight.h"
#include "poker/rules/matchers/PMStraightFlush.h"
#include "poker/rules/matchers/PMTwoPair.h"

BuildBlackJackBonusPoker::BuildBlackJackBonusPoker()
    : PayoutConfig(std::make_shared<const DefaultDeck>(), "BLACK JACK BONUS POKER") {
    AddRow<PMRoyalFlush>(250, 4000);
    // The rows with BlackJack in their names stand above the plainer ones, because the upper row
    // wins an overlap: a hand that fits both this row and PM4AcesOrJacks pays 800, not 160.
    AddRow<PM4AcesWithBlackJack>(800);
    AddRow<PM42s3s4sWithBlackJack>(400);
    AddRow<PM4OfAKindWithBlackJack>(160);
    AddRow<PM4AcesOrJacks>(160);
    AddRow<PM42s3s4s>(80);
    AddRow<PMStraightFlush>(50);
    AddRow<PM4OfAKind>(25);
    AddRow<PMFullHouse>(9);
    AddRow<PMFlush>(7);
    AddRow<PMStraight>(4);
    AddRow<PM3OfAKind>(3);
    AddRow<PMTwoPair>(1);
    AddRow<PMJacksOrBetter>(1);
}
