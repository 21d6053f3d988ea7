/*
 * Tests Aces and Eights separately, each with all the wild cards added, so A A A 8 8 fails.
 */
#include "poker/rules/matchers/PM4AcesOr8s.h"

PM4AcesOr8s::PM4AcesOr8s() : PokerUnion(FOUR_ACES_OR_8s) {}

bool PM4AcesOr8s::isUnion(const PreparedHand& hand) const {
    const int wilds = hand.currNumberOfWildCards();
    // Five are accepted as well as four, and four wild cards are enough alone.
    return CountOf(hand, Value::Ace) + wilds >= 4 || CountOf(hand, Value::Eight) + wilds >= 4;
}

std::string_view PM4AcesOr8s::ToString() const {
    return "PM4AcesOr8s";
}
