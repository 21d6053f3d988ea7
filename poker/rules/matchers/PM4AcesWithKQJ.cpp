/*
 * Accepts four Aces whose fifth card is a Jack, Queen or King.
 */
#include "poker/rules/matchers/PM4AcesWithKQJ.h"

PM4AcesWithKQJ::PM4AcesWithKQJ() : PokerUnion(FOUR_ACES_WITH_KQJ) {}

bool PM4AcesWithKQJ::isUnion(const PreparedHand& hand) const {
    // Four Aces leave one card, so a count of 1 is enough to identify it.
    return CountOf(hand, Value::Ace) == 4 &&
           SomeValueBetween(hand, Value::Jack, Value::King, [](int n) { return n == 1; });
}

std::string_view PM4AcesWithKQJ::ToString() const {
    return "PM4AcesWithKQJ";
}
