/*
 * Accepts a natural four from Five to King whose fifth card is a real Ace; a wild card replaces
 * neither part.
 */
#include "poker/rules/matchers/PM45sThruKingsPlusAce.h"

PM45sThruKingsPlusAce::PM45sThruKingsPlusAce() : PokerUnion(FOUR_FIVES_THRU_KINGS_PLUS_ACE) {}

bool PM45sThruKingsPlusAce::isUnion(const PreparedHand& hand) const {
    return SomeValueBetween(hand, Value::Five, Value::King, [](int n) { return n == 4; }) &&
           CountOf(hand, Value::Ace) >= 1;
}

std::string_view PM45sThruKingsPlusAce::ToString() const {
    return "PM45sThruKingsPlusAce";
}
