/*
 * Leaves the suit test to IsFlush, which PMStraightFlush also uses.
 */
#include "poker/rules/matchers/PMFlush.h"

PMFlush::PMFlush() : PokerUnion(FLUSH) {}

bool PMFlush::isUnion(const PreparedHand& hand) const {
    return IsFlush(hand);
}

std::string_view PMFlush::ToString() const {
    return "PMFlush";
}
