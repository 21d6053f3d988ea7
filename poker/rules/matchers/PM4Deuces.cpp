/*
 * Decides on the wild card count alone.
 */
#include "poker/rules/matchers/PM4Deuces.h"

PM4Deuces::PM4Deuces() : PokerUnion(FOUR4_DEUCES) {}

bool PM4Deuces::isUnion(const PreparedHand& hand) const {
    // Five wild cards pass too, so an all-wild row has to come before this one.
    return hand.currNumberOfWildCards() >= 4;
}

std::string_view PM4Deuces::ToString() const {
    return "PM4Deuces";
}
