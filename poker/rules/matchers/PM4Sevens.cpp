/*
 * Adds wild cards to the real Sevens and asks for four or more.
 */
#include "poker/rules/matchers/PM4Sevens.h"

PM4Sevens::PM4Sevens() : PokerUnion(FOUR_SEVENS) {}

bool PM4Sevens::isUnion(const PreparedHand& hand) const {
    // Two Sevens and two wild cards reach 4.
    return CountOf(hand, Value::Seven) + hand.currNumberOfWildCards() >= 4;
}

std::string_view PM4Sevens::ToString() const {
    return "PM4Sevens";
}
