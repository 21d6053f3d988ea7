/*
 * Accepts four natural Twos, Threes or Fours; a wild Two is not counted as a Two.
 */
#include "poker/rules/matchers/PM42s3s4s.h"

PM42s3s4s::PM42s3s4s() : PokerUnion(FOUR_2s_3s_4s) {}

bool PM42s3s4s::isUnion(const PreparedHand& hand) const {
    return SomeValueBetween(hand, Value::Two, Value::Four, [](int n) { return n == 4; });
}

std::string_view PM42s3s4s::ToString() const {
    return "PM42s3s4s";
}
