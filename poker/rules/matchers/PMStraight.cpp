/*
 * Leaves the run test to IsStraight; suits are not checked, so straight flushes pass too.
 */
#include "poker/rules/matchers/PMStraight.h"

PMStraight::PMStraight() : PokerUnion(STRAIGHT) {}

bool PMStraight::isUnion(const PreparedHand& hand) const {
    return IsStraight(hand);
}

std::string_view PMStraight::ToString() const {
    return "PMStraight";
}
