/*
 * Chooses a test by the number of wild cards, which sets how many real cards must match.
 */
#include "poker/rules/matchers/PM4OfAKind.h"

PM4OfAKind::PM4OfAKind() : PokerUnion(FOUR_OF_A_KIND) {}

bool PM4OfAKind::isUnion(const PreparedHand& hand) const {
    const auto r = hand.modHand();
    switch (hand.currNumberOfWildCards()) {
    case 0:
        return IsNaturalFourOfAKind(hand);
    case 1:
        // Three of the four real cards must match, and equal ranks sit together: 5 9 9 9 passes on
        // the second half.
        return (r[0] == r[1] && r[1] == r[2]) || (r[1] == r[2] && r[2] == r[3]);
    case 2:
        // A pair among the three real cards plus two wild cards makes four.
        return HasTwoPairPattern(hand);
    case 3:
        return true;
    default:
        return false;
    }
}

std::string_view PM4OfAKind::ToString() const {
    return "PM4OfAKind";
}
