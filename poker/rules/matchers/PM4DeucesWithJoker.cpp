/*
 * Accepts a hand only when no real card is left in it.
 */
#include "poker/rules/matchers/PM4DeucesWithJoker.h"

PM4DeucesWithJoker::PM4DeucesWithJoker() : PokerUnion(FOUR_DEUCES_WITH_JOKER) {}

bool PM4DeucesWithJoker::isUnion(const PreparedHand& hand) const {
    // Four wild cards and a King give 4, not 5, and fail.
    return hand.currNumberOfWildCards() == PreparedHand::HandSize;
}

std::string_view PM4DeucesWithJoker::ToString() const {
    return "PM4DeucesWithJoker";
}
