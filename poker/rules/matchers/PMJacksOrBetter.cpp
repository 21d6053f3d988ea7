/*
 * Accepts a hand when IsPairAbove finds a high enough pair.
 */
#include "poker/rules/matchers/PMJacksOrBetter.h"

PMJacksOrBetter::PMJacksOrBetter() : PokerUnion(JACKS_OR_BETTER) {}

bool PMJacksOrBetter::isUnion(const PreparedHand& hand) const {
    // The limit is exclusive, so Ten makes Jacks the lowest paying pair.
    return IsPairAbove(hand, Value::Ten);
}

std::string_view PMJacksOrBetter::ToString() const {
    return "PMJacksOrBetter";
}
