/*
 * Joins a rank test for four natural Twos, Threes or Fours with an index test for a black Jack as
 * the fifth card.
 */
#include "poker/rules/matchers/PM42s3s4sWithBlackJack.h"

PM42s3s4sWithBlackJack::PM42s3s4sWithBlackJack() : PokerUnion(FOUR_2s_3s_4s_WITH_BLACK_JACK) {}

bool PM42s3s4sWithBlackJack::isUnion(const PreparedHand& hand) const {
    return SomeValueBetween(hand, Value::Two, Value::Four, [](int n) { return n == 4; }) &&
           ContainsBlackJack(hand.handRaw());
}

std::string_view PM42s3s4sWithBlackJack::ToString() const {
    return "PM42s3s4sWithBlackJack";
}
