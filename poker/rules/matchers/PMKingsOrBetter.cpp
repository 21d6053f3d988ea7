/*
 * Accepts a hand when IsPairAbove finds Kings or Aces.
 */
#include "poker/rules/matchers/PMKingsOrBetter.h"

PMKingsOrBetter::PMKingsOrBetter() : PokerUnion(KINGS_OR_BETTER) {}

bool PMKingsOrBetter::isUnion(const PreparedHand& hand) const {
    // The limit is exclusive: a pair of Queens fails and Kings pass.
    return IsPairAbove(hand, Value::Queen);
}

std::string_view PMKingsOrBetter::ToString() const {
    return "PMKingsOrBetter";
}
