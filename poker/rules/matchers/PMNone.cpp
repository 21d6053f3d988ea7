/*
 * Acts as the fallback and never looks at the hand.
 */
#include "poker/rules/matchers/PMNone.h"

PMNone::PMNone() : PokerUnion(NONE) {}

bool PMNone::isUnion(const PreparedHand& /*hand*/) const {
    return true;
}

std::string_view PMNone::ToString() const {
    return "PMNone";
}
