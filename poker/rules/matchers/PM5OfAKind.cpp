/*
 * Accepts a hand whose real cards all share one rank, with wild cards making up the rest.
 */
#include "poker/rules/matchers/PM5OfAKind.h"

PM5OfAKind::PM5OfAKind() : PokerUnion(FIVE_OF_A_KIND) {}

bool PM5OfAKind::isUnion(const PreparedHand& hand) const {
    const auto r = hand.modHand();
    switch (hand.currNumberOfWildCards()) {
    case 0:
        // One deck has four cards of a rank, so a fifth needs a wild card.
        return false;
    case 1:
        return r[0] == r[1] && r[1] == r[2] && r[2] == r[3];
    case 2:
        return r[0] == r[1] && r[1] == r[2];
    case 3:
        // Only the first two entries are real cards here.
        return r[0] == r[1];
    default:
        // With four wild cards the single real card sets the rank.
        return true;
    }
}

std::string_view PM5OfAKind::ToString() const {
    return "PM5OfAKind";
}
