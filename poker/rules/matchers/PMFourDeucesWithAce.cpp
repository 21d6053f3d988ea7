/*
 * Supplies a name and row constant, and passes the decision to NotImplemented without reading the
 * hand.
 */
#include "poker/rules/matchers/PMFourDeucesWithAce.h"

PMFourDeucesWithAce::PMFourDeucesWithAce() : PokerUnion(FOUR_DEUCES_WITH_ACE) {}

bool PMFourDeucesWithAce::isUnion(const PreparedHand& /*hand*/) const {
    return NotImplemented();
}

std::string_view PMFourDeucesWithAce::ToString() const {
    return "PMFourDeucesWithAce";
}
