/*
 * Requires both the run test and the suit test to pass.
 */
#include "poker/rules/matchers/PMStraightFlush.h"

PMStraightFlush::PMStraightFlush() : PokerUnion(STRAIGHT_FLUSH) {}

bool PMStraightFlush::isUnion(const PreparedHand& hand) const {
    // Royals pass as well, so their rows must come before this one.
    return IsStraight(hand) && IsFlush(hand);
}

std::string_view PMStraightFlush::ToString() const {
    return "PMStraightFlush";
}
