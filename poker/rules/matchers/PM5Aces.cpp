/*
 * Requires that the hand hold nothing but Aces and wild cards.
 */
#include "poker/rules/matchers/PM5Aces.h"

PM5Aces::PM5Aces() : PokerUnion(FIVE5_ACES) {}

bool PM5Aces::isUnion(const PreparedHand& hand) const {
    // Three Aces and two wild cards give 5.
    return CountOf(hand, Value::Ace) + hand.currNumberOfWildCards() == PreparedHand::HandSize;
}

std::string_view PM5Aces::ToString() const {
    return "PM5Aces";
}
