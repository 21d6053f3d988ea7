/*
 * Accepts exactly three real cards of one rank from Five to King plus a real Ace; 7 7 7 7 A fails
 * because n is 4.
 */
#include "poker/rules/matchers/PM35sThruKingsPlusAce.h"

PM35sThruKingsPlusAce::PM35sThruKingsPlusAce() : PokerUnion(THREE_FIVES_THRU_KINGS_PLUS_ACE) {}

bool PM35sThruKingsPlusAce::isUnion(const PreparedHand& hand) const {
    return SomeValueBetween(hand, Value::Five, Value::King, [](int n) { return n == 3; }) &&
           CountOf(hand, Value::Ace) >= 1;
}

std::string_view PM35sThruKingsPlusAce::ToString() const {
    return "PM35sThruKingsPlusAce";
}
