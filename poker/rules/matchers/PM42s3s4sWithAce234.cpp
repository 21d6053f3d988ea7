/*
 * Accepts a natural four of Twos, Threes or Fours whose fifth card is an Ace or another of those
 * ranks.
 */
#include "poker/rules/matchers/PM42s3s4sWithAce234.h"

PM42s3s4sWithAce234::PM42s3s4sWithAce234() : PokerUnion(FOUR_2s_3s_4s_WITH_ACE_TWO_THREE_FOUR) {}

bool PM42s3s4sWithAce234::isUnion(const PreparedHand& hand) const {
    const auto four = [](int n) { return n == 4; };
    const auto one = [](int n) { return n == 1; };
    // The four itself has n = 4, so a count of 1 can come only from the fifth card, as in 3 3 3 3
    // 2.
    return SomeValueBetween(hand, Value::Two, Value::Four, four) &&
           (SomeValueBetween(hand, Value::Two, Value::Four, one) || CountOf(hand, Value::Ace) == 1);
}

std::string_view PM42s3s4sWithAce234::ToString() const {
    return "PM42s3s4sWithAce234";
}
