/*
 * Accepts four natural Aces and leaves the fifth card free, even a wild one.
 */
#include "poker/rules/matchers/PM4Aces.h"

PM4Aces::PM4Aces() : PokerUnion(FOUR_ACES) {}

bool PM4Aces::isUnion(const PreparedHand& hand) const {
    return CountOf(hand, Value::Ace) == 4;
}

std::string_view PM4Aces::ToString() const {
    return "PM4Aces";
}
