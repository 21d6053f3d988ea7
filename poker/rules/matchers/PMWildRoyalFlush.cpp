/*
 * Accepts a royal flush only if a wild card helped to make it.
 */
#include "poker/rules/matchers/PMWildRoyalFlush.h"

PMWildRoyalFlush::PMWildRoyalFlush() : PokerUnion(WILD_ROYAL_FLUSH) {}

bool PMWildRoyalFlush::isUnion(const PreparedHand& hand) const {
    // Without the count check, a natural royal would match here too.
    return hand.currNumberOfWildCards() >= 1 && IsRoyalFlush(hand);
}

std::string_view PMWildRoyalFlush::ToString() const {
    return "PMWildRoyalFlush";
}
