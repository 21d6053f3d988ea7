/*
 * Accepts four natural Aces whose fifth card is a real Two, Three or Four; a wild Two is not
 * counted.
 */
#include "poker/rules/matchers/PM4AcesWithAny234.h"

PM4AcesWithAny234::PM4AcesWithAny234() : PokerUnion(FOUR_ACES_WITH_ANY_TWO_THREE_FOUR) {}

bool PM4AcesWithAny234::isUnion(const PreparedHand& hand) const {
    return CountOf(hand, Value::Ace) == 4 &&
           SomeValueBetween(hand, Value::Two, Value::Four, [](int n) { return n == 1; });
}

std::string_view PM4AcesWithAny234::ToString() const {
    return "PM4AcesWithAny234";
}
