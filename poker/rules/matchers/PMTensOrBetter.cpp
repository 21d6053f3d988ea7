/*
 * Accepts a hand when IsPairAbove finds Tens or higher.
 */
#include "poker/rules/matchers/PMTensOrBetter.h"

PMTensOrBetter::PMTensOrBetter() : PokerUnion(TENS_OR_BETTER) {}

bool PMTensOrBetter::isUnion(const PreparedHand& hand) const {
    // The limit is exclusive: a pair of Nines fails and Tens pass.
    return IsPairAbove(hand, Value::Nine);
}

std::string_view PMTensOrBetter::ToString() const {
    return "PMTensOrBetter";
}
