/*
 * Uses the same pair pattern that PM4OfAKind applies to hands with two wild cards.
 */
#include "poker/rules/matchers/PMTwoPair.h"

PMTwoPair::PMTwoPair() : PokerUnion(TWO_PAIR) {}

bool PMTwoPair::isUnion(const PreparedHand& hand) const {
    return HasTwoPairPattern(hand);
}

std::string_view PMTwoPair::ToString() const {
    return "PMTwoPair";
}
