/*
 * Accepts only a natural four from Five to King; 9 9 9 and a wild card do not pass.
 */
#include "poker/rules/matchers/PM45sThruKings.h"

PM45sThruKings::PM45sThruKings() : PokerUnion(FOUR_FIVES_THRU_KINGS) {}

bool PM45sThruKings::isUnion(const PreparedHand& hand) const {
    return SomeValueBetween(hand, Value::Five, Value::King, [](int n) { return n == 4; });
}

std::string_view PM45sThruKings::ToString() const {
    return "PM45sThruKings";
}
