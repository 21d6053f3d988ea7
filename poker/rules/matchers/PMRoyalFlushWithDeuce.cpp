/*
 * Supplies a name and row constant, and returns what NotImplemented gives for any hand it
 * receives.
 */
#include "poker/rules/matchers/PMRoyalFlushWithDeuce.h"

PMRoyalFlushWithDeuce::PMRoyalFlushWithDeuce() : PokerUnion(ROYAL_FLUSH_WITH_DEUCES) {}

bool PMRoyalFlushWithDeuce::isUnion(const PreparedHand& /*hand*/) const {
    return NotImplemented();
}

std::string_view PMRoyalFlushWithDeuce::ToString() const {
    return "PMRoyalFlushWithDeuce";
}
