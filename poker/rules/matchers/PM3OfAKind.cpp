/*
 * Finds three of a kind by comparing neighbours in the sorted ranks, with one case for each
 * supported number of wild cards.
 */
#include "poker/rules/matchers/PM3OfAKind.h"

PM3OfAKind::PM3OfAKind() : PokerUnion(THREE_OF_A_KIND) {}

bool PM3OfAKind::isUnion(const PreparedHand& hand) const {
    const auto r = hand.modHand();
    switch (hand.currNumberOfWildCards()) {
    case 0:
        return (r[0] == r[1] && r[1] == r[2]) || (r[1] == r[2] && r[2] == r[3]) ||
               (r[2] == r[3] && r[3] == r[4]);
    case 1:
        // The wild card is in r[4], so a pair among the first four places completes the three.
        return r[0] == r[1] || r[1] == r[2] || r[2] == r[3];
    case 2:
        return true;
    default:
        return false;
    }
}

std::string_view PM3OfAKind::ToString() const {
    return "PM3OfAKind";
}
