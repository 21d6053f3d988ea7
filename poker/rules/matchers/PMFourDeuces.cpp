/*
 * Matches on a wild card count of exactly four.
 */
#include "poker/rules/matchers/PMFourDeuces.h"

PMFourDeuces::PMFourDeuces() : PokerUnion(FOUR_DEUCES) {}

bool PMFourDeuces::isUnion(const PreparedHand& hand) const {
    // Five wild cards fail here, although PM4Deuces accepts them.
    return hand.currNumberOfWildCards() == 4;
}

std::string_view PMFourDeuces::ToString() const {
    return "PMFourDeuces";
}
