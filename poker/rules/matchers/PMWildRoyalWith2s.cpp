/*
 * Supplies a name and row constant, and leaves the answer to NotImplemented for any hand.
 */
#include "poker/rules/matchers/PMWildRoyalWith2s.h"

PMWildRoyalWith2s::PMWildRoyalWith2s() : PokerUnion(WILD_ROYAL_WITH_2S) {}

bool PMWildRoyalWith2s::isUnion(const PreparedHand& /*hand*/) const {
    return NotImplemented();
}

std::string_view PMWildRoyalWith2s::ToString() const {
    return "PMWildRoyalWith2s";
}
