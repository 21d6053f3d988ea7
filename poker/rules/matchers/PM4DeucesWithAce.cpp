/*
 * Matches a hand made up of four wild cards and one Ace.
 */
#include "poker/rules/matchers/PM4DeucesWithAce.h"

PM4DeucesWithAce::PM4DeucesWithAce() : PokerUnion(FOUR4_DEUCES_WITH_ACE) {}

bool PM4DeucesWithAce::isUnion(const PreparedHand& hand) const {
    // 4 + 1 fills the hand, so five wild cards fail here.
    return hand.currNumberOfWildCards() == 4 && CountOf(hand, Value::Ace) == 1;
}

std::string_view PM4DeucesWithAce::ToString() const {
    return "PM4DeucesWithAce";
}
